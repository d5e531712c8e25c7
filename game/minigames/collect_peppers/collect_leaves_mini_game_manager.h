/*
 * Holds the parts that a sweeping level needs and plugs them into the shared level list through
 * the overridden activation hooks. The levels go to the base class, the other parts stay here as
 * references, and two signals report the start of play and the win.
 */
#pragma once

#include "engine/ui/canvas.h"
#include "game/minigames/collect_peppers/collect_leaves_broom_magnet.h"
#include "game/minigames/collect_peppers/pepper_deactivater.h"
#include "game/minigames/shared/level_list_manager.h"
#include "game/ui/rewards/tools/rewarded_object_activator.h"

namespace zestivo::collect_peppers {

/// A broom sweeps a field of peppers to an eater. The level is won when every pepper has been counted.
class CollectLeavesMiniGameManager final : public LevelListManager<Node> {
 public:
  struct Settings {
    Ref<Camera> camera;
    Ref<Canvas> canvas;
    Levels levels;
    Ref<CollectLeavesBroomMover> characterMover;
    Ref<CollectLeavesBroomMagnet> broomMagnet;
    Ref<CollectLeavesBaseMagnet> baseMagnet;
    Ref<RewardedObjectActivator> rewardedObjectActivator;
    Ref<PepperDeactivater> pepperDeactivater;
  };

  explicit CollectLeavesMiniGameManager(Settings settings);

  // Raised at the end of activation, when the mover is initialized and the item is set.
  Signal<> PlayBegan;
  // Raised after the mover has been disposed of, and not at all if CompleteLevel returns false.
  Signal<> Won;

 private:
  int HandleRewardedScreenObject(int levelIndex) override;
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override;
  void OnJustBeforeMiniGameDeActivated() override;
  // Connected to the goal before activation and disconnected before deactivation.
  void OnLastFiveCollected() { _broomMagnet->EmpowerMagnet(); }
  void OnAllCollected();

  Ref<CollectLeavesBroomMover> _characterMover;
  Ref<CollectLeavesBroomMagnet> _broomMagnet;
  Ref<CollectLeavesBaseMagnet> _baseMagnet;
  Ref<RewardedObjectActivator> _rewardedObjectActivator;
  Ref<PepperDeactivater> _pepperDeactivater;
};

}  // namespace zestivo::collect_peppers
