#pragma once

#include "game/art/characters/eater.h"
#include "game/minigames/magic_pepper/enchantment.h"

namespace zestivo::magic_pepper {

/// The acting behind the pepper: the little wizard's eyes follow the magic, he is thrilled while it lands, waves his
/// wand at every star, and cheers when the pepper is done.
class Wizard final : public Component {
 public:
  struct Settings {
    Ref<art::Eater> eater;
    Ref<Node> wand;  ///< Its star is at +y.
    Ref<Node> pepper;
    Ref<Node> gaze;  ///< What the eyes follow, moved about by this.
  };

  explicit Wizard(const Settings& settings) : _settings(settings) {}

  void OnLanded(Vec3 point, bool onPepper);
  void OnStar(int star);
  void Cheer();

 private:
  void OnStart() override;
  void OnUpdate() override;
  Node& Gaze() const { return *_settings.gaze; }
  void Wave(float degrees);

  Settings _settings;
  float _sinceLanding = 10;
  bool _cheering = false;
};

}  // namespace zestivo::magic_pepper
