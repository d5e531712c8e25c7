/*
 * Plays each layout of the pepper game through its real pins and physics. One test pulls the
 * listed solution forwards and backwards and compares what was eaten; the others try every order
 * of all pins, at a slow and a fast pace, and demand that the game still ends. The suite is
 * instantiated over the indexes of Layouts(), so a new layout is covered without a change here.
 */
#include "game/minigames/pull_the_pin_peppers/levels.h"

#include <numeric>

#include "tests/game/minigames/pull_the_pin_peppers/pin_test.h"

namespace zestivo::pull_the_pin_peppers {
namespace {

using testing::ElementsAre;

constexpr double kPatientPause = 2.5;

class PinLevelTest : public PinTest, public testing::WithParamInterface<int> {
 protected:
  // A coarse step of 1/30 second keeps the number of frames down, since each permutation is a
  // whole game.
  PinLevelTest() { frameSeconds = 1.0 / 30; }

  struct Meal {
    int peppers = 0;
    int junk = 0;
  };

  /// Pulls the pins of the layout's solution, first to last or last to first, and tells what the kid ate.
  Meal PlaySolution(bool backwards) {
    Play(GetParam());
    Meal meal;
    for (MoneyBale* bale : game->GetNode().FindAllInTree<MoneyBale>()) {
      bale->Eaten.Connect([&meal, bale] { ++(bale->IsPepper() ? meal.peppers : meal.junk); });
    }
    // Decoys stand last in the layout's pins. With four pins and one decoy, say, only the first
    // three are pulled, and since the cut comes before the reversal, the decoy stays in either
    // way.
    pins.resize(pins.size() - Layouts()[GetParam()].decoys);
    if (backwards) std::ranges::reverse(pins);
    for (const Pin* pin : pins) {
      RunSeconds(kPatientPause);
      Pull(*pin);
    }
    RunSeconds(6);
    return meal;
  }

  std::vector<Vec3> PlacesOfPeppersLeft() const {
    std::vector<Vec3> places;
    for (const Ref<MoneyBale>& pepper : game->CurrentLevel->PepperList) {
      if (pepper->GetNode().IsActive()) places.push_back(pepper->GetNode().Position());
    }
    return places;
  }

  void ExpectEveryOrderToEmptyTheHopper(double pause) {
    std::vector<int> order(Layouts()[GetParam()].pins.size());
    std::iota(order.begin(), order.end(), 0);
    // The order starts sorted, so next_permutation visits each order once before it reports the
    // end: three pins make six games, decoys included.
    do {
      SCOPED_TRACE(testing::PrintToString(order));
      Play(GetParam());
      for (const int pin : order) {
        RunSeconds(pause);
        Pull(*pins[pin]);
      }
      RunUntil([&] { return !finishes.empty(); });
      EXPECT_THAT(PlacesOfPeppersLeft(), testing::SizeIs(testing::Le(1)));
      EXPECT_THAT(finishes, ElementsAre(true));
    } while (std::ranges::next_permutation(order).found);
  }
};

TEST_P(PinLevelTest, TheRightOrderFeedsEveryPepperAndNoJunkAndTheWrongOneDoesNot) {
  const Meal right = PlaySolution(false);
  // The count is taken now, because the second solution replaces the level.
  const int all = game->CurrentLevel->PepperList.size();
  EXPECT_EQ(right.peppers, all);
  EXPECT_EQ(right.junk, 0);
  EXPECT_THAT(scores, ElementsAre(1, 1));

  const Meal wrong = PlaySolution(true);
  EXPECT_TRUE(wrong.peppers < all || wrong.junk > 0);
}

TEST_P(PinLevelTest, AtMostOnePepperSticksInAnyOrderOfPatientPulls) { ExpectEveryOrderToEmptyTheHopper(kPatientPause); }

TEST_P(PinLevelTest, AtMostOnePepperSticksInAnyOrderOfHastyPulls) { ExpectEveryOrderToEmptyTheHopper(0.2); }

INSTANTIATE_TEST_SUITE_P(Variant, PinLevelTest, testing::Range(0, static_cast<int>(Layouts().size())));

}  // namespace
}  // namespace zestivo::pull_the_pin_peppers
