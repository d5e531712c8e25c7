#pragma once

#include "game/framework/hosting/mini_game_manager.h"

namespace zestivo {

/// Starts a mini-game without a host, for trying it in a scene of its own. It imposes the game's light, fog included,
/// and restores nothing. A level session must exist.
class Manipulator final : public Component {
 public:
  struct Settings {
    Ref<MiniGameManager> manager;
    int miniGameLevelIndex = 0;
  };

  explicit Manipulator(Settings settings) : _settings(settings) {}

 private:
  void OnCreate() override {
    SceneLighting(GetNode()).Overlay(_settings.manager->Lighting());
    _settings.manager->ActivateMiniGame(_settings.miniGameLevelIndex);
  }

  Settings _settings;
};

}  // namespace zestivo
