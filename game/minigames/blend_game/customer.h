#pragma once

#include "game/art/characters/eater.h"
#include "game/minigames/blend_game/blend_game_controller.h"

namespace zestivo::blend_game {

/// The acting at the bar: watches the food in the jar, leans in while the motor runs, and smacks its lips at each cut.
class Customer final : public Component {
 public:
  struct Settings {
    Ref<art::Eater> eater;
    Ref<const BlendGameController> controller;
  };

  explicit Customer(const Settings& settings) : _settings(settings) {}

  /// With what is left of the food, in percent.
  void OnCut(float percent);
  void Cheer();

 private:
  void OnUpdate() override;

  Settings _settings;
  bool _cheering = false;
};

}  // namespace zestivo::blend_game
