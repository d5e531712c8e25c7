#pragma once

#include "engine/render/camera.h"
#include "game/art/characters/eater.h"
#include "game/ui/rewards/wheel/wheel.h"

namespace zestivo::wheel_of_fortune {

/// The eater who runs the booth: he follows each spin, and makes a fuss of the prize.
class Showman final : public Component {
 public:
  struct Settings {
    Ref<art::Eater> eater;
    Ref<Node> prizeSpot;
    Ref<Node> rosette;  ///< Opens behind the prize.
  };

  explicit Showman(Settings settings) : _settings(settings) {}

  /// Where a won piece is held up to the camera.
  Node& PrizeSpot() const { return *_settings.prizeSpot; }
  void Attend(Wheel& wheel);
  void Cheer() { _settings.eater->SetMood(art::Mood::Cheering); }

 private:
  void OnPresenting();
  void OnPaid(const Slice& slice);
  void OnReturning();

  Settings _settings;
};

Showman& AddShowman(Node& stage, const Camera& camera);

}  // namespace zestivo::wheel_of_fortune
