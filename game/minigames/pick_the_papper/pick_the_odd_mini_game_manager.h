#pragma once

#include "game/minigames/pick_the_papper/pick_the_odd_shredder_behaviour.h"
#include "game/minigames/pick_the_papper/pick_the_pepper_level_data.h"
#include "game/minigames/shared/level_list_manager.h"

namespace zestivo::pick_the_papper {

struct HeadStruct {
  Ref<PickTheOddShredderBehaviour> behaviour;
  Ref<Node> prefab;  ///< Inactive until this head is chosen.
};

/// Peppers and odd things ride past a hungry head, and fly to it when tapped. The tenth pepper wins.
class PickTheOddMiniGameManager final : public LevelListManager<PickThePepperLevelData> {
 public:
  struct Settings {
    Ref<Camera> camera;
    Levels levelList;
    Ref<Node> target;               ///< Where tapped items fly: inside the trigger of every head.
    std::vector<HeadStruct> heads;  ///< By item index.
  };

  explicit PickTheOddMiniGameManager(Settings settings);

  void InitializeHead(int index);
  /// Pays and ends the level, once.
  void FinishGame();

  static inline Ref<PickTheOddMiniGameManager> Instance;

  Signal<const HeadStruct&> HeadChosen;  ///< Play begins.
  Signal<> Won;

 private:
  int HandleRewardedScreenObject(int levelIndex) override;
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override;
  void OnJustBeforeMiniGameDeActivated() override;
  void OnJustAfterMiniGameDeActivated() override;

  Ref<Node> _target;
  std::vector<HeadStruct> _heads;
};

}  // namespace zestivo::pick_the_papper
