#pragma once

#include "game/art/characters/eater.h"
#include "game/minigames/pepper_ninja/pepper_ninja_pepper_behaviour.h"

namespace zestivo::pepper_ninja {

/// The old master beside the blender: he follows each pepper with his eyes, cheers a cut and sighs at a miss.
class Sensei final : public Component {
 public:
  struct Settings {
    Ref<art::Eater> eater;
  };

  explicit Sensei(const Settings& settings) : _eater(settings.eater) {}

  /// Watches the pepper's flight, and its end.
  void Follow(PepperNinjaPepperBehaviour& pepper);
  void Applaud() { _eater->React(art::Mood::Cheering, 1.1f); }
  void Cheer() { _cheering = true; }

 private:
  void OnUpdate() override;

  Ref<art::Eater> _eater;
  std::vector<Ref<PepperNinjaPepperBehaviour>> _peppers;
  bool _cheering = false;
};

art::Eater& AddSenseiFigure(Node& stage);

}  // namespace zestivo::pepper_ninja
