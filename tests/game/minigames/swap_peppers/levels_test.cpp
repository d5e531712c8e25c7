#include <deque>
#include <map>

#include "engine/core/screen.h"
#include "engine/input/hit_test.h"
#include "game/minigames/swap_peppers/levels.h"
#include "tests/game/minigames/swap_peppers/swap_test.h"

namespace zestivo::swap_peppers {
namespace {

class SwapLevelsTest : public SwapTest, public testing::WithParamInterface<int> {
 protected:
  SwapLevelsTest() { Play(GetParam()); }
};

/// Applies the moves, each of which must be allowed, and tells whether they leave every pepper locked.
bool Solves(Board board, const std::vector<std::pair<int, int>>& moves) {
  for (const auto& [a, b] : moves) {
    if (!board.CanSwap(a, b)) return false;
    board.Swap(a, b);
  }
  return board.IsSolved();
}

// Every state that the player can reach is visited, breadth first, and each one shown to be solvable, so that the
// level never needs its restart button.
TEST_P(SwapLevelsTest, EveryReachablePositionCanStillBeSolved) {
  constexpr size_t kMostStates = 300'000;
  const Board start = Now();
  ASSERT_FALSE(start.IsSolved());
  std::map<std::pair<std::vector<Colors>, std::vector<bool>>, bool> seen{{{start.peppers, start.locked}, true}};
  std::deque<Board> queue{start};
  while (!queue.empty()) {
    const Board board = queue.front();
    queue.pop_front();
    ASSERT_TRUE(board.IsSolved() || Solves(board, board.Solution()));
    for (int a = 0; a < std::ssize(board.peppers); ++a) {
      for (int b = a + 1; b < std::ssize(board.peppers); ++b) {
        if (!board.CanSwap(a, b)) continue;
        Board next = board;
        next.Swap(a, b);
        if (seen.emplace(std::pair(next.peppers, next.locked), true).second) queue.push_back(std::move(next));
      }
    }
    ASSERT_LE(seen.size(), kMostStates);
  }
  EXPECT_GT(seen.size(), 10u);
}

TEST_P(SwapLevelsTest, TheContentKeepsTheRulesWorkable) {
  const Board board = Now();
  for (const Colors color : {Colors::Green, Colors::Red, Colors::Yellow}) {
    EXPECT_EQ(std::ranges::count(board.peppers, color), std::ranges::count(board.ropes, color));
  }
  for (size_t slot = 0; slot < board.peppers.size(); ++slot) {
    EXPECT_EQ(board.locked[slot], board.peppers[slot] == board.ropes[slot]) << "slot " << slot;
  }
  // A pepper held right above another must be far enough from it to take it for its partner.
  for (const Ref<Node>& slot : Level().Slots()) {
    EXPECT_GT(std::abs(slot->Position().y - SwapPeppersPepperMovement::kPositionY),
              SwapPeppersGameplay::kMinPartnerDistance + 0.25f);
  }
  const Camera& camera = game->MiniGameCamera();
  EXPECT_GT(camera.GetNode().Position().y, SwapPeppersPepperMovement::kPositionY);
  EXPECT_LT(camera.GetNode().Forward().y, -0.5f);
  EXPECT_FALSE(game->HasOwnRestartSystem());
  EXPECT_FALSE(game->HideRestartButton());
}

TEST_P(SwapLevelsTest, EveryPepperShowsWhereAFingerCanReachIt) {
  for (const Ref<SwapPeppersPepper>& pepper : Level().Peppers()) {
    const Vec2 point = OnScreen(pepper->GetNode().Position());
    const Vec2 screen = Screen::Size();
    EXPECT_GT(point.x, 0.05f * screen.x);
    EXPECT_LT(point.x, 0.95f * screen.x);
    EXPECT_GT(point.y, 0.12f * screen.y);
    EXPECT_LT(point.y, 0.8f * screen.y);
    EXPECT_EQ(HitTest(point).node.Get(), &pepper->GetNode()) << HitTest(point).node->Name();
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, SwapLevelsTest, testing::Range(0, static_cast<int>(Layouts().size())));

}  // namespace
}  // namespace zestivo::swap_peppers
