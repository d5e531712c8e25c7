/*
 * Checks the scoring, finish and second-chance rules of the pepper game on its first layout, with
 * three peppers left in the level's list. Feed and Bin put an object straight under the kid's
 * spout or the bin's, so most tests need no pins. Ad results and popup clicks are raised directly
 * as signals, without a popup on the screen.
 */
#include "game/minigames/pull_the_pin_peppers/levels.h"
#include "game/ui/screens/rewarded_option_popup_ui.h"
#include "tests/game/minigames/pull_the_pin_peppers/pin_test.h"

namespace zestivo::pull_the_pin_peppers {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PinRulesTest : public PinTest {
 protected:
  /// The first layout, of which only three peppers count.
  PinRulesTest() {
    Play(0);
    game->CurrentLevel->PepperList.resize(3);
  }

  MoneyBale& Pepper(int index) { return *game->CurrentLevel->PepperList.at(index); }
  MoneyBale& Junk(int index) { return *game->CurrentLevel->OtherObjectsList.at(index); }
  void Feed(MoneyBale& bale) { DropBelow(bale, Layouts()[0].kidSide); }
  void Bin(MoneyBale& bale) { DropBelow(bale, Layouts()[0].BinSide()); }

 private:
  void DropBelow(MoneyBale& bale, art::Side spout) {
    bale.GetNode().SetPosition({Layouts()[0].Spout(spout).x, 2, 0});
    RunFrames(3);
    ASSERT_FALSE(bale.GetNode().IsActive());
  }
};

TEST_F(PinRulesTest, APinMovesOnlyOnADragAndOnceForEachTouch) {
  Pin& pin = *pins[1];
  const Vec3 home = pin.GetNode().Position();
  Grab(pin);
  RunSeconds(0.5);
  EXPECT_THAT(pin.GetNode().Position(), IsNear(home, 1e-4f));
  // Both drags belong to one touch, so the second must leave the pin at its target. Only after
  // Lift does a new pull send it home.
  for (int drag = 0; drag < 2; ++drag) {
    Drag();
    RunSeconds(0.35);
    EXPECT_THAT(pin.GetNode().Position(), IsNear(pin.Target, 1e-4f));
  }
  Lift();
  Pull(pin);
  RunSeconds(0.35);
  EXPECT_THAT(pin.GetNode().Position(), IsNear(home, 1e-4f));
  EXPECT_FALSE(pin.IsOut());
}

TEST_F(PinRulesTest, BinnedPeppersCostTwoPointsAndTheLastOneSetsTheFinish) {
  Bin(Pepper(0));
  Bin(Pepper(1));
  RunSeconds(1.5);
  Bin(Pepper(2));
  // The finish comes between 1.3 and 1.6 seconds after the third pepper. Three were binned, yet
  // only two points are lost.
  RunSeconds(1.3);
  EXPECT_THAT(finishes, IsEmpty());
  RunSeconds(0.3);
  EXPECT_THAT(finishes, ElementsAre(true));
  EXPECT_THAT(scores, ElementsAre(-1, -1));
}

TEST_F(PinRulesTest, APepperEatenInDisgustCountsAndAStuckOneIsNotWaitedForAfterAWrongDrop) {
  Feed(Junk(0));
  Feed(Pepper(0));
  Feed(Pepper(1));
  // Pepper 2 is never fed, but after the junk was eaten the level ends without it. Of the two
  // peppers eaten, one brings a point.
  RunSeconds(2.1);
  EXPECT_THAT(scores, ElementsAre(1));
  EXPECT_THAT(finishes, ElementsAre(true));
  EXPECT_EQ(UIManager::ActivePopupType(), std::nullopt);
}

TEST_F(PinRulesTest, JunkNeverScores) {
  Feed(Pepper(0));
  Feed(Pepper(1));
  Bin(Junk(0));
  Feed(Pepper(2));
  Bin(Junk(1));
  // Three peppers are eaten for two points, and neither piece of junk in the bin changes that.
  EXPECT_THAT(scores, ElementsAre(1, 1));
}

TEST_F(PinRulesTest, AFixedObjectFallsOnceItsPinLeavesIt) {
  RunSeconds(1);
  // Turned grey, the junk is held in place, so it can reach a spout only if pulling the pin frees
  // it.
  Junk(0).ChangeThisColorGrey();
  Pull(*pins[0]);
  RunSeconds(4);
  EXPECT_FALSE(Junk(0).GetNode().IsActive());
}

TEST_F(PinRulesTest, AWatchedSecondChanceBuildsTheLevelAnewAndCountsFromNothing) {
  const Ref first = game->CurrentLevel;
  Feed(Pepper(0));
  RewardedOptionPopupUI::WatchRewardedButtonClicked.Raise();
  EXPECT_THAT(rewardedRequests, ElementsAre("PinRewarded"));
  SendRewardedResult("WheelRewarded", true);
  EXPECT_EQ(game->CurrentLevel, first);

  SendRewardedResult("PinRewarded", true);
  RunSeconds(1);
  // The reference to the old level has become empty, which shows that the level was destroyed and
  // not just reset.
  EXPECT_FALSE(first);
  game->CurrentLevel->PepperList.resize(3);
  Feed(Pepper(0));
  // One pepper was fed in each try. Two in the same try bring a point, so an empty list shows that
  // the first was not carried over.
  EXPECT_THAT(scores, IsEmpty());
  EXPECT_THAT(finishes, IsEmpty());
}

TEST_F(PinRulesTest, ASecondChanceThatIsDeclinedOrCutShortLosesOnlyARunningGame) {
  RewardedOptionPopupUI::NoThanksClicked.Raise();
  EXPECT_THAT(finishes, ElementsAre(false));

  Play(0);
  SendRewardedResult("PinRewarded", false);
  EXPECT_THAT(finishes, ElementsAre(false));

  Play(0);
  // A game that has been shut down must no longer react to either signal, though both are still
  // raised.
  game->DeActivateMiniGame();
  RewardedOptionPopupUI::NoThanksClicked.Raise();
  SendRewardedResult("PinRewarded", false);
  EXPECT_THAT(finishes, IsEmpty());
}

}  // namespace
}  // namespace zestivo::pull_the_pin_peppers
