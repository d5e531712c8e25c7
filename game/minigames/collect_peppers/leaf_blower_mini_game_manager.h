#pragma once

#include "engine/ui/canvas.h"
#include "game/framework/utilities/tween_wrapper.h"
#include "game/minigames/collect_peppers/leaf_blower_magnet.h"
#include "game/minigames/shared/level_list_manager.h"

namespace zestivo::collect_peppers {

/// A blower drives a yard of peppers to an eater. Each pepper pays as it is counted; the level ends two seconds after
/// the last count once five or fewer are left, or at once when none is.
class LeafBlowerMiniGameManager final : public LevelListManager<Node> {
 public:
  struct Settings {
    Ref<Camera> camera;
    Ref<Canvas> canvas;
    Levels levels;
    Ref<CollectLeavesBroomMover> characterMover;
    Ref<LeafBlowerMagnet> broomMagnet;
    Ref<CollectLeavesBaseMagnet> baseMagnet;
  };

  static constexpr int kPointsPerPepper = 5;
  static constexpr float kEndingDelay = 2;

  explicit LeafBlowerMiniGameManager(Settings settings);

  Signal<> PlayBegan;
  Signal<> Won;

 private:
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override;
  void OnJustBeforeMiniGameDeActivated() override;
  void OnHairCollected() { GainScore(kPointsPerPepper, FeedbackType::SmallFeedback); }
  void OnLastFiveCollected();
  void OnAllCollected();
  void End();

  Ref<CollectLeavesBroomMover> _characterMover;
  Ref<LeafBlowerMagnet> _broomMagnet;
  Ref<CollectLeavesBaseMagnet> _baseMagnet;
  TweenWrapper _gameEndingTween;
  bool _ended = false;
};

}  // namespace zestivo::collect_peppers
