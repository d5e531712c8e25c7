#include "game/minigames/pull_the_pin_peppers/bales/levels.h"

#include <numeric>

#include "tests/game/minigames/pull_the_pin_peppers/bales/bale_test.h"

namespace zestivo::pull_the_pin_peppers::bales {
namespace {

using testing::ElementsAre;

constexpr double kPatientPause = 2.5;
constexpr double kHastyPause = 0.2;

class BaleLevelTest : public BaleTest, public testing::WithParamInterface<int> {
 protected:
  BaleLevelTest() { frameSeconds = 1.0 / 30; }

  enum class End { Won, WonOnTheSecondChance };

  /// Pulls the pins in that order. If a note is shredded, the ad is watched and the same order is tried once more,
  /// when no second chance is left to end the level early: then at most one bale may be left behind.
  End PlayOrder(const std::vector<int>& order, double pause) {
    Play(GetParam());
    PullInOrder(order, pause);
    const bool shredded = secondChances > 0;
    if (shredded) {
      TakeTheSecondChance();
      PullInOrder(order, pause);
    }
    EXPECT_EQ(secondChances, shredded ? 1 : 0);
    EXPECT_THAT(finishes, ElementsAre(true));
    EXPECT_THAT(BalesLeft(), testing::SizeIs(testing::Le(1)));
    return shredded ? End::WonOnTheSecondChance : End::Won;
  }

  /// Every order ends the level, and some need the second chance.
  void ExpectEveryOrderToEnd(double pause) {
    std::vector<int> order(Layouts()[GetParam()].pins.size());
    std::iota(order.begin(), order.end(), 0);
    std::map<End, int> ends;
    do {
      SCOPED_TRACE(testing::PrintToString(order));
      ++ends[PlayOrder(order, pause)];
    } while (std::ranges::next_permutation(order).found);
    EXPECT_GT(ends[End::WonOnTheSecondChance], 0);
  }

 private:
  /// Until the level ends or offers its second chance.
  void PullInOrder(const std::vector<int>& order, double pause) {
    const int offered = secondChances;
    for (const int pin : order) {
      RunSeconds(pause);
      if (secondChances > offered) return;
      Pull(*pins[pin]);
    }
    RunUntil([&] { return secondChances > offered || !finishes.empty(); });
  }
};

TEST_P(BaleLevelTest, TheListedOrderPacksEveryNoteAndPaysOnce) {
  std::vector<int> order(Layouts()[GetParam()].pins.size());
  std::iota(order.begin(), order.end(), 0);
  EXPECT_EQ(PlayOrder(order, kPatientPause), End::Won);
  EXPECT_EQ(secondChances, 0);
  EXPECT_THAT(scores, ElementsAre(60));
  EXPECT_THAT(BalesLeft(), testing::IsEmpty());
}

TEST_P(BaleLevelTest, EveryOrderOfPatientPullsEndsTheLevel) { ExpectEveryOrderToEnd(kPatientPause); }

TEST_P(BaleLevelTest, EveryOrderOfHastyPullsEndsTheLevel) { ExpectEveryOrderToEnd(kHastyPause); }

INSTANTIATE_TEST_SUITE_P(Variant, BaleLevelTest, testing::Range(0, static_cast<int>(Layouts().size())));

}  // namespace
}  // namespace zestivo::pull_the_pin_peppers::bales
