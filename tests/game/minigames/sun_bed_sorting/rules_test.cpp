#include "engine/input/touches.h"
#include "tests/game/minigames/sun_bed_sorting/sun_bed_test.h"

namespace zestivo::sun_bed_sorting {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SunBedRulesTest : public SunBedTest {
 protected:
  SunBedRulesTest() { Play(0); }

  /// Counts the states that each pepper's body enters.
  void Watch() {
    for (const Ref<SunBedPiece>& pepper : Controller().ObjectToSorts()) {
      pepper->ModelAnimator().StateEntered.Connect(
          [this, pepper = pepper.Get()](const std::string& state) { ++entered[pepper][state]; });
    }
  }
  std::map<const SunBedPiece*, std::map<std::string, int>> entered;
};

TEST_F(SunBedRulesTest, ACarriedPepperClaimsTheFreeBedAndTheGhostsShowTheFreeOnes) {
  pick_and_place::SortingBoard expected = Now();
  const auto [from, to] = expected.Solution().front();
  SunBedPiece& pepper = In(from);
  Press(MiddleOf(pepper));
  EXPECT_TRUE(PlaceAt(from).Highlight().IsActive());
  RunSeconds(0.3);  // The pick's haptic has ended, so that of the claim is not dropped.
  MoveTo(PlaceAt(to).Anchor().Position(), 0.3);
  EXPECT_EQ(PlaceAt(to).Occupant.Get(), &pepper.Piece());
  EXPECT_FALSE(PlaceAt(from).Occupant);
  EXPECT_THAT(haptics, ElementsAre(HapticKind::Selection, HapticKind::LightImpact));
  Lift();
  RunSeconds(0.5);
  expected.Move(from, to);
  EXPECT_EQ(Now(), expected);
  for (int place = 0; place < kPlaces; ++place) {
    EXPECT_EQ(PlaceAt(place).Highlight().IsActive(), !PlaceAt(place).Occupant) << place;
  }
  EXPECT_THAT(pepper.GetNode().Position(), IsNear(PlaceAt(to).Anchor().Position(), 1e-4f));
}

TEST_F(SunBedRulesTest, DroppedBackOnItsOwnBedAPepperIsCheckedAndLandsAgain) {
  Watch();
  const pick_and_place::SortingBoard start = Now();
  SunBedPiece& pepper = In(0);
  Carry(0, 0);
  RunSeconds(0.5);
  EXPECT_EQ(Now(), start);
  EXPECT_EQ(entered[&pepper]["Placed"], 1);
}

// The first move that fills a group locks it and pays 50; later moves never pay for it again, and its peppers can no
// longer be taken up.
TEST_F(SunBedRulesTest, AGroupOfOneColourLocksInOnceAndItsPeppersCannotBeTakenUp) {
  Watch();
  pick_and_place::SortingBoard board = Now();
  const auto moves = board.Solution();
  size_t move = 0;
  while (scores.empty()) {
    ASSERT_LT(move, moves.size());
    Carry(moves[move].first, moves[move].second);
    RunSeconds(0.5);
    board.Move(moves[move].first, moves[move].second);
    ++move;
  }
  EXPECT_THAT(scores, ElementsAre(ObjectPlaceControl::kScore));
  const int group = board.GroupOf(moves[move - 1].second);
  for (int i = 0; i < kPlacesPerGroup; ++i) {
    SunBedPiece& locked = In(group * kPlacesPerGroup + i);
    EXPECT_TRUE(locked.IsPlacedRight());
    EXPECT_EQ(entered[&locked]["Done"], 1);
  }
  SunBedPiece& locked = In(group * kPlacesPerGroup);
  const Vec3 home = locked.GetNode().Position();
  Press(MiddleOf(locked));
  MoveTo(PlaceAt(moves[move].second).Anchor().Position(), 0.3);
  Lift();
  RunSeconds(0.5);
  EXPECT_THAT(locked.GetNode().Position(), IsNear(home, 1e-4f));
  // The rest of the way pays once for each group that fills, and never again for the first.
  for (; move < moves.size(); ++move) {
    Carry(moves[move].first, moves[move].second);
    RunSeconds(0.5);
    board.Move(moves[move].first, moves[move].second);
  }
  int filled = 0;
  for (int each = 0; each < board.Groups(); ++each) filled += board.IsFilled(each);
  EXPECT_EQ(std::ssize(scores), filled);
  EXPECT_TRUE(In(group * kPlacesPerGroup).IsPlacedRight());
}

TEST_F(SunBedRulesTest, WhenEveryPepperIsLockedInTheBeachIsWonASecondLater) {
  Solve();
  RunSeconds(0.2);
  EXPECT_THAT(scores, ElementsAre(ObjectPlaceControl::kScore, ObjectPlaceControl::kScore));
  EXPECT_TRUE(Controller().IsWon());
  RunSeconds(SunBedSortingController::kWinSeconds);
  EXPECT_THAT(finishes, ElementsAre(true));
}

// A second finger used to take the held pepper again: each extra press left its model 0.2 higher for good, and the
// pepper was dropped wherever the first finger was.
TEST_F(SunBedRulesTest, ASecondFingerNeitherTakesUpTheHeldPepperAgainNorDropsIt) {
  Touches::SetMultiTouchEnabled(true);
  const auto [from, to] = Now().Solution().front();
  SunBedPiece& pepper = In(from);
  const float rest = pepper.Piece().Model().Position().y;
  Press(MiddleOf(pepper));
  for (int press = 0; press < 3; ++press) {
    Press(MiddleOf(pepper), 1);
    Lift(1);
  }
  EXPECT_TRUE(pepper.Piece().IsHeld());
  MoveTo(PlaceAt(to).Anchor().Position(), 0.3);
  Lift();
  RunSeconds(0.5);
  EXPECT_EQ(PlaceAt(to).Occupant.Get(), &pepper.Piece());
  EXPECT_NEAR(pepper.Piece().Model().Position().y, rest, 1e-4f);
}

}  // namespace
}  // namespace zestivo::sun_bed_sorting
