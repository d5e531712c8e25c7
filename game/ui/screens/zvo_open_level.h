#pragma once

#include "game/ui/screens/level_open_helper.h"

namespace zestivo {

/// Jumps through the game root's debug jump. The next level is this one won, as if the player had won it.
class ZVO_OpenLevel final : public LevelOpenHelper {
 public:
  using LevelOpenHelper::LevelOpenHelper;

 protected:
  void OnOpenLevel(int level) override;
  void OnOpenNextLevel() override;
  void OnOpenLastLevel() override;
};

}  // namespace zestivo
