/*
 * Plays the first level by touch and compares the real board with a SortingBoard that is given the
 * same moves. The solver supplies moves that are legal from the current state, Carry performs them
 * on screen, and the tests then look at places, nests, haptics, scores and finishes. The recorded
 * lists keep growing during a test, so checks on a single move compare counts from before and
 * after it.
 */
#include "tests/game/minigames/sort_peppers/sort_test.h"

namespace zestivo::sort_peppers {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SortRulesTest : public SortTest {
 protected:
  SortRulesTest() { Play(0); }

  long Successes() const { return std::ranges::count(haptics, HapticKind::Success); }
  /// How often each place's nest has bounced.
  std::vector<int> Bounces() const {
    // The result follows the order of Places, so its indices match those of the board. A place
    // that has not bounced has no entry in the map and counts as 0.
    std::vector<int> bounces;
    for (const Ref<ObjectPlace>& place : Places())
      bounces.push_back(_bounces.contains(place.Get()) ? _bounces.at(place.Get()) : 0);
    return bounces;
  }
  void CountBounces() {
    for (const Ref<ObjectPlace>& place : Places()) {
      // The handler captures the plain pointer, which is also the map key, because the loop's
      // reference does not outlive the loop. Only bounces after this call are counted.
      place->Feedback()->StateEntered.Connect([this, place = place.Get()](const std::string& state) {
        if (state == "Place") ++_bounces[place];
      });
    }
  }

 private:
  std::map<const ObjectPlace*, int> _bounces;
};

TEST_F(SortRulesTest, ACarriedVegetableMovesToTheFreePlaceAndTheRingShowsWhereItWillGo) {
  pick_and_place::SortingBoard expected = Now();
  const auto [from, to] = expected.Solution().front();
  // The vegetable is looked up before the press, since its place has no occupant while it is
  // carried.
  ObjectToSort& vegetable = In(from);
  PointerRouter::Press(0, OnScreen(MiddleOf(vegetable)));
  RunFrames();
  EXPECT_THAT(vegetable.Model().LocalPosition(), IsNear(Vec3(0, 0.45f, 0), 1e-5f));
  PointerRouter::Move(0, OnScreen(PlaceAt(to).Anchor().Position()));
  RunSeconds(0.2);
  EXPECT_TRUE(PlaceAt(to).Highlight().IsActive());
  EXPECT_FALSE(PlaceAt(from).Occupant);
  PointerRouter::Release(0, OnScreen(PlaceAt(to).Anchor().Position()));
  RunSeconds(0.5);
  expected.Move(from, to);
  EXPECT_EQ(Now(), expected);
  EXPECT_FALSE(PlaceAt(to).Highlight().IsActive());
  EXPECT_THAT(vegetable.GetNode().Position(), IsNear(PlaceAt(to).Anchor().Position(), 1e-4f));
  EXPECT_THAT(vegetable.Model().LocalPosition(), IsNear(kZero, 1e-5f));
  EXPECT_EQ(Controller().LastSelectedObjectPlace.Get(), &PlaceAt(to));
}

TEST_F(SortRulesTest, LetGoOverAnotherVegetableItGoesBackWhereItCameFrom) {
  const pick_and_place::SortingBoard start = Now();
  // Kind 0 marks an empty place. With pieces 0, 0, 3, 3 the loops give from = 2 and onto = 3,
  // skipping both the empty place 1 and from itself.
  int from = 0;
  int onto = 1;
  while (start.pieces[from] == 0) ++from;
  while (onto == from || start.pieces[onto] == 0) ++onto;
  Carry(from, onto);
  RunSeconds(0.5);
  EXPECT_EQ(Now(), start);
  EXPECT_THAT(In(from).GetNode().Position(), IsNear(PlaceAt(from).Anchor().Position(), 1e-4f));
}

// A crate that fills plays its feedback only when the vegetable that filled it is let go in it.
TEST_F(SortRulesTest, AFilledCrateBouncesAllFourNestsWithASuccessOnlyForTheVegetableThatFilledIt) {
  CountBounces();
  pick_and_place::SortingBoard board = Now();
  const auto moves = board.Solution();
  for (const auto& [from, to] : moves) {
    const std::vector<int> before = Bounces();
    const long successes = Successes();
    Carry(from, to);
    RunSeconds(0.5);
    // The model board moves after the real one, so IsFilled tells whether this very move completed
    // the crate.
    board.Move(from, to);
    const int crate = board.GroupOf(to);
    const bool filled = board.IsFilled(crate);
    EXPECT_EQ(Successes() - successes, filled ? 1 : 0);
    for (int place = 0; place < std::ssize(board.pieces); ++place) {
      const int bounces = Bounces()[place] - before[place];
      // The target's nest bounces once even when its crate fills, not once for the landing and
      // again for the crate.
      EXPECT_EQ(bounces, place == to || (filled && board.GroupOf(place) == crate) ? 1 : 0) << "place " << place;
    }
  }
}

TEST_F(SortRulesTest, TheLastMoveScoresOnceTurnsTheInputOffAndFinishesAfterTheBasketIsFilled) {
  PlayAllButTheLastMove();
  EXPECT_THAT(scores, IsEmpty());
  const auto last = Now().Solution().front();
  Carry(last.first, last.second);
  EXPECT_THAT(scores, ElementsAre(PuzzleVegieSortController::kScore));
  EXPECT_FALSE(Controller().Input().Enabled);

  // Presses after the win take nothing up.
  ObjectToSort& vegetable = *Controller().CurrentLevel().Vegetables.front();
  PointerRouter::Press(0, OnScreen(MiddleOf(vegetable)));
  RunFrames();
  EXPECT_FALSE(vegetable.IsHeld());
  PointerRouter::Release(0, OnScreen(MiddleOf(vegetable)));

  RunSeconds(PuzzleVegieSortController::kScoreBeat + 0.05);
  EXPECT_NE(vegetable.GetNode().Parent(), &Controller().CurrentLevel().GetNode());
  // Together with the wait before it, this ends 0.15 seconds short of kScoreBeat + kFinishSeconds,
  // and the next wait ends 0.05 past it, so the finish must fall in between.
  RunSeconds(PuzzleVegieSortController::kFinishSeconds - 0.2);
  EXPECT_THAT(finishes, IsEmpty());
  RunSeconds(0.2);
  EXPECT_THAT(finishes, ElementsAre(true));
  EXPECT_THAT(scores, ElementsAre(PuzzleVegieSortController::kScore));
}

// The set-up checks nothing: a crate that starts full of one kind plays nothing, and the board that needs no move is
// won at the first release.
TEST_F(SortRulesTest, TheBoardIsCheckedOnlyWhenAVegetableIsLetGo) {
  CountBounces();
  EXPECT_EQ(Successes(), 0);
  EXPECT_THAT(scores, IsEmpty());
  int from = 0;
  while (Now().pieces[from] == 0) ++from;
  // Letting go over its own place leaves the board unsolved as it was, so the release bounces the
  // nest but pays nothing.
  Carry(from, from);
  EXPECT_THAT(scores, IsEmpty());
  EXPECT_EQ(Bounces()[from], 1);
}

}  // namespace
}  // namespace zestivo::sort_peppers
