/*
 * Searches every state of a board's rule model, and builds each real level, to check that the win
 * stays within reach, that cards come in pairs and that none overlap. SearchFromStart walks
 * forwards through all taps, recording each move, then backwards from the won states. A state that
 * the first walk reaches and the second misses is stuck.
 */
#include <deque>
#include <map>
#include <set>

#include "game/minigames/memory_match/board_rules.h"
#include "game/minigames/memory_match/layouts.h"
#include "game/minigames/memory_match/memory_match_controller.h"
#include "game/minigames/memory_match/template.h"
#include "tests/support/engine_test.h"

namespace zestivo::memory_match {
namespace {

/// Every state that taps can reach from the start, and whether the win can be reached from each.
struct Search {
  // Each pair holds the mask of cards left, bit i for card i, and the index of the open card,
  // negative when none is open.
  std::set<std::pair<uint32_t, int>> reached;
  std::set<std::pair<uint32_t, int>> stuck;
};

Search SearchFromStart(const std::vector<int>& ids) {
  using Key = std::pair<uint32_t, int>;
  const auto key = [](BoardState state) { return Key{state.remaining, state.open}; };
  std::map<Key, std::vector<Key>> comesFrom;
  Search search;
  std::deque<BoardState> queue{StartOf(ids)};
  search.reached.insert(key(queue.front()));
  std::vector<Key> won;
  while (!queue.empty()) {
    const BoardState state = queue.front();
    queue.pop_front();
    if (state.IsWon()) won.push_back(key(state));
    for (int card = 0; card < static_cast<int>(ids.size()); ++card) {
      const BoardState next = Tap(ids, state, card);
      // The move is recorded even when its target is already known. Otherwise a state whose moves
      // all lead to known states would look stuck.
      comesFrom[key(next)].push_back(key(state));
      // A state is queued only when first inserted, so each is expanded once and the loop ends.
      if (search.reached.insert(key(next)).second) queue.push_back(next);
    }
  }
  // Backwards from the won states, over the same moves.
  std::set<Key> leadToWin(won.begin(), won.end());
  std::deque<Key> back(won.begin(), won.end());
  while (!back.empty()) {
    const Key state = back.front();
    back.pop_front();
    for (const Key& before : comesFrom[state]) {
      if (leadToWin.insert(before).second) back.push_back(before);
    }
  }
  for (const Key& state : search.reached) {
    if (!leadToWin.contains(state)) search.stuck.insert(state);
  }
  return search;
}

TEST(MemoryMatchSearchTest, ABoardWithAnOddCardOutIsCaughtAsStuck) {
  // An empty search would also have no stuck states, so this makes sure that the next check means
  // something.
  EXPECT_FALSE(SearchFromStart({0, 1, 0, 1}).reached.empty());
  EXPECT_TRUE(SearchFromStart({0, 1, 0, 1}).stuck.empty());
  // Once the two 1s are gone, card 0 has no partner left and the win is out of reach.
  EXPECT_FALSE(SearchFromStart({0, 1, 1}).stuck.empty());
}

class MemoryMatchLevelsTest : public EngineTest, public testing::WithParamInterface<int> {
 protected:
  /// The level as the game builds it.
  const MemoryMatchLevel& Build() {
    Node& root = Scene::AddNode("Game", {.active = false});
    const MiniGameTemplate game = Template();
    game.build(root);
    auto* controller = root.FindAllInTree<MemoryMatchController>().front();
    root.SetActive(true);
    controller->Init(GetParam());
    RunFrames();
    return *controller->CurrentLevel();
  }
};

TEST_P(MemoryMatchLevelsTest, CardsComeInPairsThatTheirPicturesAndTheEaterCanShow) {
  const MemoryMatchLevel& level = Build();
  std::map<int, int> counts;
  for (const Ref<MemoryMatchBlock>& block : level.Blocks()) {
    ++counts[block->MatchId()];
    ASSERT_GE(block->MatchId(), 0);
    EXPECT_LT(block->MatchId(), static_cast<int>(block->ObjectTypes().size()));
    EXPECT_LT(block->MatchId(), static_cast<int>(level.AnimatorSelectedTransforms.size()));
  }
  for (const auto& [id, count] : counts) EXPECT_EQ(count, 2) << "pepper " << id;
  // With every id in range, equal sizes mean that each of the eater's transforms belongs to
  // exactly one pair.
  EXPECT_EQ(counts.size(), level.AnimatorSelectedTransforms.size());
}

TEST_P(MemoryMatchLevelsTest, TheWinCanBeReachedFromEveryStateThatTapsReach) {
  const Layout& layout = Layouts()[GetParam()];
  const Search search = SearchFromStart(layout.ids);
  EXPECT_TRUE(search.stuck.empty());
  EXPECT_LT(search.reached.size(), 300'000u);
}

TEST_P(MemoryMatchLevelsTest, NoTwoCardsOverlap) {
  const std::vector<Vec3> places = CardPlaces(Layouts()[GetParam()]);
  for (size_t i = 0; i < places.size(); ++i) {
    for (size_t j = i + 1; j < places.size(); ++j) {
      const Vec3 gap = glm::abs(places[i] - places[j]);
      // Enough room along one axis will do: gaps of 1.2 and 0 pass, gaps of 0.9 and 1.2 fail.
      EXPECT_TRUE(gap.x > 1 || gap.z > 1.25f) << i << " and " << j;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, MemoryMatchLevelsTest, testing::Range(0, static_cast<int>(Layouts().size())));

}  // namespace
}  // namespace zestivo::memory_match
