#pragma once

#include "game/framework/hosting/mini_game_manager.h"

namespace zestivo::template_game {

/// It needs none of the hooks: the pepper does all there is to do.
class TemplateMiniGameManager final : public MiniGameManager {
 public:
  struct Settings {
    Ref<Camera> camera;
  };

  explicit TemplateMiniGameManager(Settings settings) : MiniGameManager({.camera = settings.camera}) {}
};

}  // namespace zestivo::template_game
