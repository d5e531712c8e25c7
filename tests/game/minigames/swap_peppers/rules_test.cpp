#include "tests/game/minigames/swap_peppers/swap_test.h"

namespace zestivo::swap_peppers {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SwapRulesTest : public SwapTest {
 protected:
  SwapRulesTest() { Play(0); }

  /// The first slot whose pepper is locked, or free.
  static int First(const Board& board, bool locked) {
    return static_cast<int>(std::ranges::find(board.locked, locked) - board.locked.begin());
  }

  long Successes() const { return std::ranges::count(haptics, HapticKind::Success); }

  /// Locks every pepper but those of the two pairs, which then finish the level between them.
  void LockAllBut(std::pair<int, int> first, std::pair<int, int> second) {
    for (int slot = 0; slot < std::ssize(Level().Slots()); ++slot) {
      if (slot != first.first && slot != first.second && slot != second.first && slot != second.second) {
        In(slot).OnRightPosition = true;
      }
    }
  }
};

TEST_F(SwapRulesTest, ASwapTradesSlotsAndLocksThePeppersThatLandOnTheirColour) {
  Board expected = Now();
  const auto [a, b] = TradingPair(expected);
  SwapPeppersPepperMovement& held = In(a);
  DropOnto(a, b);
  EXPECT_EQ(Successes(), 1);
  EXPECT_TRUE(held.IsSwapping());

  RunSeconds(0.6);
  expected.Swap(a, b);
  EXPECT_EQ(Now(), expected);
  EXPECT_EQ(&In(b), &held);
  EXPECT_TRUE(held.IsLocked() && In(a).IsLocked());
  EXPECT_THAT(held.GetNode().Position(), IsNear(held.GetNode().Parent()->Position(), 1e-4f));
  EXPECT_THAT(held.GetNode().LocalScale(), IsNear(kOne, 1e-4f));
  EXPECT_THAT(scores, IsEmpty());
}

TEST_F(SwapRulesTest, DroppedNearItsOwnSlotAPepperGlidesHomeWithoutASwap) {
  const Board start = Now();
  const auto [a, b] = TradingPair(start);
  Node& held = In(a).GetNode();
  const Vec3 home = held.Position();
  Press(held);
  MoveTo(Lerp(Above(held), Above(In(b).GetNode()), 0.2f));
  EXPECT_GT(glm::distance(held.Position(), home), 0.5f);
  Lift();
  RunSeconds(0.5);
  EXPECT_THAT(held.Position(), IsNear(home, 1e-3f));
  EXPECT_EQ(Now(), start);
  EXPECT_EQ(Successes(), 0);
}

TEST_F(SwapRulesTest, DroppedOnALockedPepperItTakesTheNearestFreeOneInstead) {
  Board expected = Now();
  const int locked = First(expected, true);
  // The free pepper farthest from the locked one is carried, so that its own slot is the farthest too.
  const Vec3 drop = Above(In(locked).GetNode());
  int held = -1;
  int nearest = -1;
  for (int slot = 0; slot < std::ssize(expected.locked); ++slot) {
    if (expected.locked[slot]) continue;
    const float distance = glm::distance(drop, In(slot).GetNode().Position());
    if (held < 0 || distance > glm::distance(drop, In(held).GetNode().Position())) held = slot;
    if (nearest < 0 || distance < glm::distance(drop, In(nearest).GetNode().Position())) nearest = slot;
  }
  ASSERT_NE(held, nearest);

  DropOnto(held, locked);
  RunSeconds(0.6);
  expected.Swap(held, nearest);
  EXPECT_EQ(Now(), expected);
}

TEST_F(SwapRulesTest, ALockedPepperShakesAtATouchButNeverMovesAndTheShakeIsNotRestarted) {
  const int locked = First(Now(), true);
  SwapPeppersPepperMovement& pepper = In(locked);
  const Vec3 home = pepper.GetNode().Position();
  int shakes = 0;
  pepper.Refused.Connect([&shakes] { ++shakes; });

  Press(pepper.GetNode());
  MoveTo(home + Vec3(3, 1, 0));
  EXPECT_LT(std::abs(pepper.GetNode().Rotation().w), 0.9999f);
  Lift();
  Press(pepper.GetNode());
  Lift();
  EXPECT_EQ(shakes, 1);
  RunSeconds(0.4);
  EXPECT_NEAR(std::abs(pepper.GetNode().Rotation().w), 1, 1e-5f);
  Press(pepper.GetNode());
  Lift();
  EXPECT_EQ(shakes, 2);
  EXPECT_THAT(pepper.GetNode().Position(), IsNear(home, 1e-4f));
  EXPECT_EQ(Successes(), 0);
}

TEST_F(SwapRulesTest, APepperOnItsColourThatStartsFreeCanStillBeSwapped) {
  Board expected = Now();
  const int onItsRope = First(expected, true);
  In(onItsRope).OnRightPosition = false;
  expected.locked[onItsRope] = false;
  const int other = First(expected, false);
  ASSERT_NE(other, onItsRope);

  DropOnto(other, onItsRope);
  RunSeconds(0.6);
  expected.Swap(other, onItsRope);
  EXPECT_EQ(Now(), expected);
}

// A pepper that is shrinking away or growing back into its new slot belongs to neither slot for the moment: taking
// hold of it, or dropping another one on it, must not send it anywhere a second time.
TEST_F(SwapRulesTest, ASwappingPepperIsNeitherLetGoOfToASwapNorTakenForAPartner) {
  Board expected = Now();
  const auto [a, b] = TradingPair(expected);
  const int c = TradingPair(expected, a).first;
  SwapPeppersPepperMovement& first = In(a);
  SwapPeppersPepperMovement& partner = In(b);
  DropOnto(a, b);

  // Another pepper dropped on one that is shrinking.
  Press(In(c).GetNode());
  MoveTo(Above(partner.GetNode()), 0.1);
  ASSERT_TRUE(partner.IsSwapping());
  Lift();
  // The first pepper, caught as it grows back in its new slot and let go there.
  RunSeconds(0.1);
  ASSERT_TRUE(first.IsSwapping());
  ASSERT_EQ(first.GetNode().Parent(), &*Level().Slots()[b]);
  Press(first.GetNode());
  Lift();

  RunSeconds(1.5);
  EXPECT_TRUE(IsOnePepperInEachSlot());
  EXPECT_EQ(&In(b), &first);
  EXPECT_EQ(&In(a), &partner);
  EXPECT_TRUE(first.IsLocked() && partner.IsLocked());
}

TEST_F(SwapRulesTest, TheLastLockScoresOnceAfterTheCheckAndFinishesAfterThat) {
  const auto first = TradingPair(Now());
  const auto second = TradingPair(Now(), first.first);
  LockAllBut(first, second);

  // The second swap lands before the first check, so both checks find every pepper locked.
  DropOnto(first.first, first.second);
  DropOnto(second.first, second.second, 0.1);
  RunSeconds(0.05);
  EXPECT_THAT(scores, IsEmpty());
  RunSeconds(0.25);
  EXPECT_THAT(scores, ElementsAre(SwapPeppersMinigame::kScore));
  EXPECT_THAT(finishes, IsEmpty());
  RunSeconds(0.4);
  EXPECT_THAT(finishes, ElementsAre(true));
  RunSeconds(1);
  EXPECT_THAT(scores, ElementsAre(SwapPeppersMinigame::kScore));
  EXPECT_THAT(finishes, ElementsAre(true));
}

}  // namespace
}  // namespace zestivo::swap_peppers
