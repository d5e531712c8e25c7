/*
 * Boots a level of the game and notes when it pays, when it finishes and whether the character is
 * still moving at the moment of the score. The tests then compare those notes with the
 * controller's delays, measured from the end of the level's clip. Play has to come first, since it
 * waits for the controller and takes the start time that the later sums rest on.
 */
#include "game/minigames/collect_falling_objects/collect_falling_objects_controller.h"
#include "game/minigames/collect_falling_objects/level_anim_event.h"
#include "game/minigames/collect_falling_objects/levels.h"
#include "game/minigames/collect_falling_objects/template.h"
#include "tests/support/game/framework_test.h"

namespace zestivo::collect_falling_objects {
namespace {

using testing::ElementsAre;

/// The real game, in the real framework.
class CollectFallingObjectsTest : public FrameworkTest {
 protected:
  /// Boots that level and waits until it is set up, before its first second is out.
  void Play(std::string_view level) {
    Boot(Template(), level);
    RunUntil([] { return Controller::Instance && Controller::Instance->CurrentLevel(); });
    setUpAt = clock.Seconds();
    MiniGameManager& game = *MiniGameSystemManager::CurrentMiniGameManager;
    game.Scored.Connect([this](int points, FeedbackType feedback) {
      scores.push_back(points);
      scoredAt = clock.Seconds();
      movingAtScore = Level().Character().IsMoving();
      EXPECT_EQ(feedback, FeedbackType::LargeFeedback);
    });
    game.Finished.Connect([this](bool won, const Table&) {
      results.push_back(won);
      finishedAt = clock.Seconds();
    });
  }

  using Controller = CollectFallingObjectsController;
  static const CollectFallingObjectsLevel& Level() { return *Controller::Instance->CurrentLevel(); }

  double setUpAt = 0;
  // Starts true, so that the check for a standing character fails if no score ever arrives.
  bool movingAtScore = true;
  double scoredAt = 0;
  double finishedAt = 0;
  std::vector<int> scores;
  std::vector<bool> results;
};

TEST_F(CollectFallingObjectsTest, DoingNothingWins_WithOne150ASecondAfterTheClipEnds) {
  Play("Ma");
  const double clipEnds = setUpAt + Controller::kStartDelay + LengthOf(Layouts()[0]);
  // RunSeconds takes a duration, so the time already on the clock is subtracted from the moment to
  // reach.
  RunSeconds(clipEnds + Controller::kFinishDelay + Controller::kFinishSeconds + 0.5 - clock.Seconds());
  ASSERT_THAT(results, ElementsAre(true));
  EXPECT_THAT(scores, ElementsAre(Controller::kScore));
  EXPECT_NEAR(scoredAt - clipEnds, Controller::kFinishDelay, 0.1);
  EXPECT_NEAR(finishedAt - scoredAt, Controller::kFinishSeconds, 0.1);
  EXPECT_FALSE(movingAtScore);
}

TEST_F(CollectFallingObjectsTest, AClipThatEndsAgainPaysOnce) {
  Play("Mc");
  RunSeconds(2);
  auto& ending = Level().GetNode().Get<LevelAnimEvent>();
  ending.AnimationFinishEvent();
  RunSeconds(0.5);
  // As a looping clip or a second end event would.
  ending.AnimationFinishEvent();
  // Starts near the end of the clip, so that its own finish comes round within the four seconds
  // below.
  Level().LevelAnimator().Play("Falling", 0.99f);
  RunSeconds(4);
  EXPECT_THAT(scores, ElementsAre(Controller::kScore));
  EXPECT_THAT(results, ElementsAre(true));
}

}  // namespace
}  // namespace zestivo::collect_falling_objects
