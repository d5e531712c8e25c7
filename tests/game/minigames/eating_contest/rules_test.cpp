/*
 * Plays the eating contest inside the full game framework, tapping its real buttons through the
 * pointer router. Play goes past a first level, waits until the buttons can be reached and then
 * starts recording scores, results and animation cues. From there a test answers pairs, lets their
 * time run out or taps at random, and compares the records with the controller's counters and the
 * images shown. Other tests cover which eater is played, and the last one checks the level layouts
 * without running a game.
 */
#include <fmt/core.h>

#include "engine/input/hit_test.h"
#include "engine/input/pointer_router.h"
#include "engine/ui/widget.h"
#include "game/framework/game_manager.h"
#include "game/minigames/eating_contest/contestants.h"
#include "game/minigames/eating_contest/eating_contest_controller.h"
#include "game/minigames/eating_contest/levels.h"
#include "game/minigames/eating_contest/template.h"
#include "game/ui/rewards/tools/rewarded_object_manager.h"
#include "tests/support/game/framework_test.h"

namespace zestivo::eating_contest {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using C = CharacterController;
constexpr TrueDirection L = TrueDirection::LeftSide;
constexpr TrueDirection R = TrueDirection::RightSide;

/// The real game, played with real touches on its buttons. The first level of the order only waits out the loading
/// screen, so that each test starts a level at its first pair, as soon as the buttons can be reached.
class EatingContestTest : public FrameworkTest {
 protected:
  void Play(std::string_view order) {
    Boot(Template(), fmt::format("Bc {}", order));
    RunSeconds(4);
    FinishLevel();
    RunUntil([] { return Controller().AwaitsChoice(); });
    ASSERT_EQ(Controller().EatingCounter(), 0);
    // The last level's popup is still leaving.
    RunUntil([] {
      // A hit test at the button's centre returns the button only once nothing lies over it.
      // Without this wait the first tap could land on the departing popup.
      const Node& button = Controller().Button(L).GetNode();
      return HitTest(ScreenPosition(button)).node.Get() == &button;
    });
    // Connected only now, so the score and result of the level that was skipped do not get into
    // the records.
    Manager().Scored.Connect([this](int points, FeedbackType feedback) {
      scores.push_back(points);
      EXPECT_EQ(feedback, FeedbackType::LargeFeedback);
    });
    Manager().Finished.Connect([this](bool won, const Table&) { results.push_back(won); });
    Controller().Character()->FaceAnimator().StateEntered.Connect([this](const std::string& state) {
      // Idle follows each cue and would otherwise stand between the entries that the tests
      // compare.
      if (state != C::kIdle) cues.push_back(state);
    });
  }

  // These look up the current objects on each call, because a change of level replaces them.
  static MiniGameManager& Manager() { return *MiniGameSystemManager::CurrentMiniGameManager; }
  static EatingContestController& Controller() { return *EatingContestController::Instance; }
  static const PepperQueue& Pair() { return Controller().PepperQueueList().at(Controller().EatingCounter()); }
  static TrueDirection Wrong(TrueDirection side) { return side == L ? R : L; }
  static bool IsShown(const Ref<Image>& image) { return image->GetNode().IsActiveInScene(); }

  /// Presses and lifts a finger on that side's button.
  void Tap(TrueDirection side, int finger = 0) {
    // The point is kept for the release, so the finger lifts where it pressed. The frame between
    // the two lets the game see the press first.
    const Vec2 point = ScreenPosition(Controller().Button(side).GetNode());
    PointerRouter::Press(finger, point);
    RunFrames();
    PointerRouter::Release(finger, point);
  }
  /// Answers the current pair and waits for the next one, or for the finish.
  void Answer(bool right) {
    // Copied before the tap, since the counter moves on while waiting. The last pair has no
    // successor, so there only IsFinishing ends the wait.
    const int pair = Controller().EatingCounter();
    Tap(right ? Pair().TrueDirection() : Wrong(Pair().TrueDirection()));
    RunUntil([pair] { return Controller().EatingCounter() > pair || Controller().IsFinishing(); });
    RunFrames(2);
  }

  std::vector<int> scores;
  std::vector<bool> results;
  std::vector<std::string> cues;
};

TEST_F(EatingContestTest, RightPicksBuildACombo_AWrongOneBreaksIt) {
  Play("Bc");
  for (const bool right : {true, true, true, true, true, false, true, true}) Answer(right);
  // The bites climb to the fourth and stay there for the fifth right pick. After the break they
  // start again from the first.
  EXPECT_THAT(cues,
              ElementsAre("Eating1", "Eating2", "Eating3", "Eating4", "Eating4", "ComboBreak", "Eating1", "Eating2"));
  // The count is -1 with no combo and 0 after one right pick, so the two picks after the break
  // give 1.
  EXPECT_EQ(Controller().ComboCount(), 1);
}

TEST_F(EatingContestTest, AMissedPairShowsTheCrossAndSendsBothPeppersOff) {
  Play("Ba");
  // Puts a tick on show first, so that the miss has something to replace with the cross.
  Answer(true);
  const FlowController::Settings& flow = Controller().Flow().Images();
  EXPECT_TRUE(IsShown(flow.previousTickImage));
  const QueueController& queue = *Controller().CurrentLevel()->QueueController;
  // Held from before the miss, because afterwards the fronts of the slots are the next pair. These
  // two must leave the scene while the new front moves up to the first queue point.
  Ref<Node> left = queue.LeftSlot().front();
  Ref<Node> right = queue.RightSlot().front();

  RunSeconds(Pair().Duration() + 0.05);
  EXPECT_TRUE(IsShown(flow.previousCrossImage));
  EXPECT_FALSE(IsShown(flow.previousTickImage));
  EXPECT_EQ(Controller().ComboCount(), -1);
  RunSeconds(1);
  // The miss resets the combo but plays no cue, not even the combo break that a wrong pick causes.
  EXPECT_THAT(cues, ElementsAre("Eating1"));
  const auto& points = queue.Points();
  EXPECT_THAT(left->Position(), IsNear(points.leftOutSceneTransform->Position(), 0.01f));
  EXPECT_THAT(right->Position(), IsNear(points.rightOutSceneTransform->Position(), 0.01f));
  EXPECT_THAT(queue.LeftSlot().front()->Position(), IsNear(points.queuePointsLeft[0]->Position(), 0.01f));
}

TEST_F(EatingContestTest, ATapWhileAPairIsResolvedDoesNothing) {
  Play("Ba");
  Tap(Pair().TrueDirection(), 0);
  // A second finger picks the other side right after the first, and another tap follows 0.2
  // seconds later. Only the first tap may count.
  Tap(Wrong(Pair().TrueDirection()), 1);
  RunSeconds(0.2);
  Tap(Pair().TrueDirection(), 0);
  RunSeconds(0.5);
  EXPECT_EQ(Controller().EatingCounter(), 1);
  EXPECT_EQ(Controller().ComboCount(), 0);
  // One pepper has left each slot, so with 10 pairs in total 18 peppers would remain.
  EXPECT_EQ(Controller().CurrentLevel()->QueueController->LeftSlot().size() +
                Controller().CurrentLevel()->QueueController->RightSlot().size(),
            2 * (Controller().TotalCount() - 1));
}

TEST_F(EatingContestTest, TheLastPairFillsTheBarAndPays180TwoSecondsBeforeTheWin) {
  Play("Bb");
  const FlowController::Settings& flow = Controller().Flow().Images();
  // Stops with exactly one pair left, the one for which no next item is shown.
  while (Controller().EatingCounter() + 1 < Controller().TotalCount()) {
    EXPECT_TRUE(IsShown(flow.nextItemImage));
    Answer(true);
  }
  EXPECT_FALSE(IsShown(flow.nextItemImage));
  // The last pick is deliberately wrong, which shows that the score and the win do not depend on
  // it.
  Answer(false);
  EXPECT_TRUE(IsShown(flow.previousCrossImage));
  EXPECT_THAT(scores, ElementsAre(180));
  EXPECT_THAT(cues.back(), "Finish");
  RunSeconds(0.4);
  EXPECT_FLOAT_EQ(flow.progressionImage->FillAmount(), 1);
  // This makes 1.8 seconds since the finish, still without a result. The next 0.4 goes past the
  // two second mark.
  RunSeconds(1.4);
  EXPECT_THAT(results, ElementsAre());
  RunSeconds(0.4);
  EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(EatingContestTest, APairsTimeStandsStillWhileTheButtonsAreCovered) {
  Boot(Template(), "Ba");
  // The instance is tested first, since Controller() dereferences it and it does not exist while
  // the game is still loading.
  RunUntil([] { return EatingContestController::Instance && Controller().AwaitsChoice(); });
  // The loading screen is still up.
  EXPECT_TRUE(Controller().IsTimerHeld());
  RunUntil([] { return !Controller().IsTimerHeld(); });
  const float fill = Controller().Flow().Images().timeIndicatorImage->FillAmount();
  // An almost full indicator shows that the time spent behind the loading screen was not taken
  // from the pair.
  EXPECT_GT(fill, 0.95f);
  EXPECT_EQ(Controller().EatingCounter(), 0);

  // A touchable widget over the whole canvas takes the place of the buttons in a hit test, which
  // is what holds the timer.
  Node& cover = AddWidget(Controller().Canvas().GetNode(), "Cover", {.anchor = Anchor::kFill, .touchable = true});
  RunSeconds(5);
  EXPECT_EQ(Controller().EatingCounter(), 0);
  // May be slightly lower than before, but the five seconds under the cover must not use up the
  // pair.
  EXPECT_LE(Controller().Flow().Images().timeIndicatorImage->FillAmount(), fill);
  cover.Destroy();
  RunSeconds(Pair().Duration() + 0.5);
  EXPECT_EQ(Controller().EatingCounter(), 1);
}

TEST_F(EatingContestTest, TheFinishPaysOnceHoweverOftenItIsCalled) {
  Play("Ba");
  // Calls in the same frame, during the finish and followed by a tap must together give one score
  // and one result.
  Controller().Finish();
  Controller().Finish();
  RunSeconds(0.5);
  Controller().Finish();
  Tap(L);
  RunSeconds(3);
  EXPECT_THAT(scores, ElementsAre(180));
  EXPECT_THAT(results, ElementsAre(true));
}

// The parameter is the chance of a tap in each round of the loop. At zero no button is touched,
// and the contest has to end by pairs running out.
class EatingContestChaosTest : public EatingContestTest, public testing::WithParamInterface<float> {};

/// The restart button is hidden, so whatever the player does, or does not, the contest must end in a win.
TEST_P(EatingContestChaosTest, LeftAloneOrTappedAtRandomTheContestStillEndsInAWin) {
  const float tapsPerFrame = GetParam();
  Play("Bc");
  RandomStream random(5);
  // Bounded, so a contest that stalls fails the checks below instead of hanging the test.
  for (int i = 0; i < 600 && results.empty(); ++i) {
    // Varying the finger lets taps come from different touches, not just repeats of one.
    if (random.Chance(tapsPerFrame)) Tap(random.Chance(0.5f) ? L : R, random.Int(0, 3));
    RunFrames(random.Int(1, 4));
  }
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_THAT(scores, ElementsAre(180));
}

INSTANTIATE_TEST_SUITE_P(Taps, EatingContestChaosTest, testing::Values(0.0f, 0.15f, 0.6f));

// Returns the name of the first active contestant of the current level, or an empty string if none
// is active.
std::string ShownEater() {
  for (const Ref<CharacterController>& eater :
       EatingContestController::Instance->CurrentLevel()->CharacterControllers) {
    if (eater->GetNode().IsActiveInScene()) return eater->GetNode().Name();
  }
  return "";
}

TEST_F(EatingContestTest, AnOwnedEaterPlaysWhetherItIsSelectedOrNot) {
  Play("Ba Bb Ba Bb Bc");
  RewardedObjectManager& tools = GameManager::RewardedObjectManager();
  EXPECT_EQ(ShownEater(), "Farm Champ");
  EXPECT_EQ(Controller().Character()->GetNode().Name(), "Farm Champ");

  // Made before the level changes, because the eater is settled when the next level starts.
  tools.Select(MiniGameTypes::EatingContest, 2);
  FinishLevel();
  RunUntil([] { return Controller().AwaitsChoice(); });
  EXPECT_EQ(ShownEater(), "Party Pam");
  EXPECT_EQ(Controller().Character()->GetNode().Name(), "Party Pam");

  // Only unlocks the item, without selecting it. The level that offers it must still play it in
  // place of the selected one.
  tools.SetItemData(MiniGameTypes::EatingContest, 1, ItemStatus::Unlock);
  FinishLevel();
  RunUntil([] { return Controller().AwaitsChoice(); });
  EXPECT_EQ(ShownEater(), "Rodeo Rex");

  // A level that offers nothing plays the free eater.
  FinishLevel();
  // The first call moves on to the second Bb and this one to Bc, the level without an offer.
  FinishLevel();
  RunUntil([] { return Controller().AwaitsChoice(); });
  EXPECT_EQ(ShownEater(), "Farm Champ");
}

TEST_F(EatingContestTest, TheSecondLevelOffersTheThirdEaterBeforeItStarts) {
  Boot(Template(), "1Bb");
  RunSeconds(3);
  EXPECT_TRUE(Manager().IsRewardedScreenActive);
  EXPECT_EQ(Manager().GetItemIndex(), 2);
  // The contest has not begun behind the offer.
  EXPECT_FALSE(EatingContestController::Instance);
  DeclineOffer();
  RunUntil([] { return EatingContestController::Instance && Controller().AwaitsChoice(); });
  EXPECT_EQ(ShownEater(), "Farm Champ");
}

TEST(EatingContestLevels, EveryLayoutCanBePlayedToItsEnd) {
  EXPECT_EQ(Template().rewardedItems.size(), ContestantItems().size());
  EXPECT_EQ(ContestantItems().size(), 3u);
  for (const Layout& layout : Layouts()) {
    // Recovers the index from the element's address. This works only while layout is a reference
    // into the same contiguous storage; a copy would make the subtraction meaningless.
    const auto index = &layout - Layouts().data();
    EXPECT_FALSE(layout.pairs.empty()) << index;
    // Each waiting pair needs its own point in the column, so there may be more points than pairs
    // but not fewer.
    EXPECT_GE(layout.columns.points, std::ssize(layout.pairs)) << index;
    for (const Pair& pair : layout.pairs) {
      // Two equal plates would leave the player no way to tell the wanted side.
      EXPECT_NE(pair.left, pair.right) << index;
      EXPECT_NE(pair.wanted, TrueDirection::None) << index;
      EXPECT_GE(pair.seconds, 1.0f) << index;
    }
    // Neighbouring plates keep clear of each other.
    for (const TrueDirection side : {L, R}) {
      const std::vector<Vec3> points = ColumnPoints(layout.columns, side);
      // Starts at 1 because each point is compared with the one before it.
      for (size_t i = 1; i < points.size(); ++i) EXPECT_GT(glm::distance(points[i], points[i - 1]), 0.8f) << index;
    }
  }
}

}  // namespace
}  // namespace zestivo::eating_contest
