#pragma once

#include "game/framework/hosting/mini_game_manager.h"
#include "game/framework/input/player_input_base.h"

namespace zestivo::template_game {

/// The rules: each tap ripens the pepper by one stage, and the last stage wins the level.
class RipeningPepper final : public PlayerInputBase {
 public:
  struct Settings {
    Ref<MiniGameManager> game;
    int stages = 3;
  };

  explicit RipeningPepper(Settings settings) : _settings(settings) {}

  /// With the stage that was reached, from 1.
  Signal<int> Ripened;

 private:
  void OnObjectSelected(const PointerEvent& event) override;

  Settings _settings;
  int _stage = 0;
};

}  // namespace zestivo::template_game
