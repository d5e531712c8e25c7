#include <set>

#include "engine/core/screen.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "game/minigames/sort_peppers/levels.h"
#include "tests/game/minigames/shared/sorting_search.h"
#include "tests/game/minigames/sort_peppers/sort_test.h"

namespace zestivo::sort_peppers {
namespace {

using pick_and_place::SortingBoard;

class SortLevelsTest : public SortTest, public testing::WithParamInterface<int> {
 protected:
  SortLevelsTest() { Play(GetParam()); }
};

// Every state that the player can reach is visited, breadth first, and a way to the win is shown from each. The
// order within a crate makes no difference to the rules, so states that differ only in it are visited once.
TEST_P(SortLevelsTest, EveryReachablePositionCanStillBeSorted) {
  const pick_and_place::SortingBoard start = Now();
  ASSERT_FALSE(start.IsWon());
  EXPECT_GT(pick_and_place::ExpectSortableFromEveryReachableState(start), 100u);
}

TEST_P(SortLevelsTest, EachKindComesInFoursWithOneCrateToSpare) {
  const SortingBoard board = Now();
  const Layout& layout = Layouts().at(GetParam());
  std::map<int, int> counts;
  std::vector<int> written;
  for (const CrateLayout& crate : layout.crates) {
    for (const char letter : crate.peppers) {
      ++counts[KindOfLetter(letter)];
      written.push_back(KindOfLetter(letter));
    }
  }
  // Each vegetable has taken the one place it was tossed over.
  EXPECT_EQ(board.pieces, written);
  for (const auto& [kind, count] : counts) EXPECT_EQ(count, kPlacesPerCrate) << "kind " << kind;
  // Kinds are numbered from 1, and no two vegetables took one place.
  EXPECT_EQ(std::ssize(Controller().CurrentLevel().Vegetables), std::ssize(board.pieces) - kPlacesPerCrate);
  for (const Ref<ObjectToSort>& vegetable : Controller().CurrentLevel().Vegetables) {
    EXPECT_GE(vegetable->Kind(), 1);
    ASSERT_NE(vegetable->Place(), nullptr);
    EXPECT_EQ(vegetable->Place()->Occupant.Get(), vegetable.Get());
  }
  EXPECT_FALSE(game->HideRestartButton());
  EXPECT_FALSE(game->HasOwnRestartSystem());
}

// A carried vegetable must leave one place's volume before it enters the next, and a touch on it must find it
// before the place that it stands in.
TEST_P(SortLevelsTest, PlacesStandApartAndEveryVegetableIsTheFirstThingATouchFinds) {
  const std::vector<Ref<ObjectPlace>> places = Places();
  const float vegetable = Controller().CurrentLevel().Vegetables.front()->GetNode().Get<BoxCollider>().Size().x;
  for (size_t a = 0; a < places.size(); ++a) {
    const Bounds one = places[a]->GetNode().Get<BoxCollider>().WorldBounds();
    for (size_t b = a + 1; b < places.size(); ++b) {
      const Bounds other = places[b]->GetNode().Get<BoxCollider>().WorldBounds();
      const Vec3 gap = glm::max(other.min - one.max, one.min - other.max);
      EXPECT_GT(std::max(gap.x, gap.z), vegetable) << a << " and " << b;
    }
  }
  const Camera& camera = game->MiniGameCamera();
  for (const Ref<ObjectToSort>& each : Controller().CurrentLevel().Vegetables) {
    const std::optional<RayHit> hit = Physics::Raycast(camera.ScreenRay(OnScreen(MiddleOf(*each))));
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->GetNode(), &each->GetNode());
    const Vec2 point = OnScreen(MiddleOf(*each));
    EXPECT_GT(point.y, 0.1f * Screen::Size().y);
    EXPECT_LT(point.y, 0.8f * Screen::Size().y);
  }
}

TEST(SortLayoutsTest, EveryLevelHasALayoutOfItsOwn) {
  std::set<std::vector<std::pair<int, std::string>>> seen;
  for (const Layout& layout : Layouts()) {
    std::vector<std::pair<int, std::string>> crates;
    for (const CrateLayout& crate : layout.crates) crates.emplace_back(static_cast<int>(crate.shape), crate.peppers);
    EXPECT_TRUE(seen.insert(crates).second);
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, SortLevelsTest, testing::Range(0, static_cast<int>(Layouts().size())));

}  // namespace
}  // namespace zestivo::sort_peppers
