/*
 * Checks the rules of the bale game on the first layout, then two properties that each layout must
 * have. The rule tests skip the pins where they can: Pack and Shred put a bale straight under a
 * spout, and the finish is then timed from that moment. Cutting the level's list to five bales
 * keeps the cases small, and it has to be done again for each newly built level.
 */
#include "engine/physics/colliders.h"
#include "game/framework/config/game_config.h"
#include "game/minigames/pull_the_pin_peppers/bales/levels.h"
#include "tests/game/minigames/pull_the_pin_peppers/bales/bale_test.h"

namespace zestivo::pull_the_pin_peppers::bales {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BaleRulesTest : public BaleTest {
 protected:
  /// The first layout, of which only five bales count: four grey ones and then green ones.
  BaleRulesTest() { PlayFive(); }

  void PlayFive() {
    Play(0);
    // The first five entries stay, so indexes 0 to 3 are the grey bales and 4 is the only green
    // one. The other bales remain in the scene, but the level no longer waits for them.
    game->CurrentLevel->MoneyBaleList.resize(5);
  }

  MoneyBale& Bale(int index) { return *game->CurrentLevel->MoneyBaleList.at(index); }
  void Pack(MoneyBale& bale) { DropBelow(bale, Layouts()[0].suitcaseSide); }
  void Shred(MoneyBale& bale) { DropBelow(bale, Layouts()[0].ShredderSide()); }

  // The bale is moved in one step to the x of the spout at height 2, and has three frames to be
  // caught. A bale that is still active after that fails the test here, before any timing is read.
  void DropBelow(MoneyBale& bale, art::Side spout) {
    bale.GetNode().SetPosition({Layouts()[0].Spout(spout).x, 2, 0});
    RunFrames(3);
    ASSERT_FALSE(bale.GetNode().IsActive());
  }
};

TEST_F(BaleRulesTest, TheLastBalePaysOnceAndFinishesInTwoSeconds) {
  for (int i = 0; i < 4; ++i) Pack(Bale(i));
  RunSeconds(2);
  Pack(Bale(4));
  // This is more than 3.9 seconds after the fourth bale, past the three seconds after which a
  // level with one bale left ends. The fifth bale has therefore replaced that finish with its own.
  RunSeconds(1.9);
  EXPECT_THAT(finishes, IsEmpty());
  RunSeconds(1.5);
  EXPECT_THAT(finishes, ElementsAre(true));
  EXPECT_THAT(scores, ElementsAre(60));
}

TEST_F(BaleRulesTest, ABaleLeftBehindEndsTheLevelUnpaidThreeSecondsAfterTheOthers) {
  for (int i = 0; i < 4; ++i) Shred(Bale(i));
  RunSeconds(2.9);
  EXPECT_THAT(finishes, IsEmpty());
  // The two waits bracket the limit: nothing at 2.9 seconds, finished at 3.1. Shredding grey bales
  // offers no second chance.
  RunSeconds(0.2);
  EXPECT_THAT(finishes, ElementsAre(true));
  EXPECT_THAT(scores, IsEmpty());
  EXPECT_EQ(secondChances, 0);
}

TEST_F(BaleRulesTest, AShreddedNoteOffersTheSecondChanceOnceAndIsNotCounted) {
  Shred(Bale(4));
  EXPECT_EQ(secondChances, 1);
  EXPECT_TRUE(IsSecondChanceOpen());
  for (int i = 0; i < 4; ++i) Pack(Bale(i));
  // Four seconds would be enough to end a level with one bale left, but the open offer holds the
  // finish back.
  RunSeconds(4);
  EXPECT_THAT(finishes, IsEmpty());

  TakeTheSecondChance();
  EXPECT_THAT(rewardedRequests, ElementsAre("PinRewarded"));
  // The second try has a new level with its full list, so it is cut to five again.
  game->CurrentLevel->MoneyBaleList.resize(5);
  Shred(Bale(4));
  EXPECT_EQ(secondChances, 1);
  EXPECT_FALSE(IsSecondChanceOpen());
}

// A stuck bale still ends a level that was played again, and what the first try had set in train does not.
TEST_F(BaleRulesTest, TheLevelPlayedAgainFinishesByItself) {
  for (int i = 0; i < 3; ++i) Pack(Bale(i));
  Shred(Bale(4));
  RunSeconds(1);
  TakeTheSecondChance();
  game->CurrentLevel->MoneyBaleList.resize(5);
  // With three bales packed and one shredded, four of five were gone a second before the retry. A
  // finish still pending from then would fall due within these three seconds.
  RunSeconds(3);
  EXPECT_THAT(finishes, IsEmpty());

  for (int i = 0; i < 4; ++i) Pack(Bale(i));
  RunSeconds(3.1);
  EXPECT_THAT(finishes, ElementsAre(true));
  EXPECT_THAT(scores, IsEmpty());
}

TEST_F(BaleRulesTest, ASecondChanceThatIsDeclinedOrCutShortLoses) {
  Shred(Bale(4));
  TapButton("NoThanksButton");
  EXPECT_THAT(finishes, ElementsAre(false));

  PlayFive();
  Shred(Bale(4));
  TapButton("RetryButton");
  // A result for another ad must be ignored, even a successful one; only the one for PinRewarded
  // decides the game.
  SendRewardedResult("WheelRewarded", true);
  EXPECT_THAT(finishes, IsEmpty());
  SendRewardedResult("PinRewarded", false);
  EXPECT_THAT(finishes, ElementsAre(false));
}

TEST_F(BaleRulesTest, AGreenBaleTurnsTheGreyOnesItTouchesGreenAndTheyCountAsNotes) {
  const Material grey = Bale(0).GetNode().Get<MeshRenderer>().Materials.at(0);
  RunSeconds(1);
  EXPECT_TRUE(Bale(0).IsThisGrey());
  // This pin lets the green bale reach the grey ones, which have stayed grey until now.
  Pull(*pins[2]);
  RunSeconds(1.5);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(Bale(i).IsThisGrey()) << i;
    EXPECT_NE(Bale(i).GetNode().Get<MeshRenderer>().Materials.at(0), grey);
  }
  // Bale 0 began grey, and shredding it then would have offered nothing. Now it counts as a note,
  // so the offer comes.
  Shred(Bale(0));
  EXPECT_EQ(secondChances, 1);
}

TEST_F(BaleRulesTest, AGreyBaleStaysPutUntilItsPinLeavesIt) {
  const Vec3 start = Bale(0).GetNode().Position();
  RunSeconds(2);
  EXPECT_THAT(Bale(0).GetNode().Position(), IsNear(start, 1e-4f));
  Pull(*pins[0]);
  RunSeconds(0.6);
  EXPECT_LT(Bale(0).GetNode().Position().y, start.y - 0.5f);
  // It fell without touching a green bale, so its colour has not changed.
  EXPECT_TRUE(Bale(0).IsThisGrey());
}

TEST_F(BaleRulesTest, APulledPinNeverMovesAgain) {
  PullThePin& pin = *pins[1];
  const Vec3 home = pin.GetNode().Position();
  Grab(pin);
  RunSeconds(0.5);
  EXPECT_THAT(pin.GetNode().Position(), IsNear(home, 1e-4f));
  Drag();
  RunSeconds(0.35);
  const Vec3 out = pin.GetNode().Position();
  EXPECT_THAT(out, testing::Not(IsNear(home, 0.5f)));
  // A second drag in the same touch and then a whole new pull both leave the pin where the first
  // drag took it.
  Drag();
  Lift();
  Pull(pin);
  RunSeconds(0.35);
  EXPECT_THAT(pin.GetNode().Position(), IsNear(out, 1e-4f));
  EXPECT_TRUE(pin.IsOut());
}

using BaleLayoutTest = BaleTest;

TEST_F(BaleLayoutTest, EachCatchesABaleOfNoSizeRightBelowEitherSpout) {
  for (int variant = 0; variant < static_cast<int>(Layouts().size()); ++variant) {
    for (const art::Side side : {art::Side::Left, art::Side::Right}) {
      SCOPED_TRACE(testing::Message() << variant << (side == art::Side::Left ? " left" : " right"));
      // Each side gets a fresh game, because the bale caught on the left is no longer active for
      // the right.
      Play(variant);
      MoneyBale& bale = *game->CurrentLevel->MoneyBaleList.back();
      bale.ScaleDownCollider();
      bale.RemoveConstraints();
      bale.GetNode().SetPosition({Layouts()[variant].Spout(side).x, 5.2f, 0});
      RunSeconds(1);
      EXPECT_FALSE(bale.GetNode().IsActive());
    }
  }
}

TEST_F(BaleLayoutTest, OnlyTheFirstPinShowsTheHandAndOnlyUntilItIsPulled) {
  // The hand is enabled for this game type before Play builds the level.
  GameConfig::SetTutorialHandGames({Session().GameType});
  const auto handShown = [] { return Scene::Root().FindDescendant("TutorialHandOverlay")->Child(0).IsActiveInScene(); };
  for (int variant = 0; variant < static_cast<int>(Layouts().size()); ++variant) {
    SCOPED_TRACE(variant);
    Play(variant);
    EXPECT_EQ(
        std::ranges::count_if(pins, [](const PullThePin* pin) { return pin->GetNode().Find<EasyTutorialHandler>(); }),
        1);
    EXPECT_TRUE(pins[0]->GetNode().Find<EasyTutorialHandler>());
    // The hand appears about two seconds after the start: hidden at 1.9, shown at 2.1. The pull
    // must hide it at once, with no further wait.
    RunSeconds(1.9);
    EXPECT_FALSE(handShown());
    RunSeconds(0.2);
    EXPECT_TRUE(handShown());
    Pull(*pins[0]);
    EXPECT_FALSE(handShown());
  }
}

}  // namespace
}  // namespace zestivo::pull_the_pin_peppers::bales
