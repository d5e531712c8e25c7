#include <set>

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "tests/game/minigames/shared/sorting_search.h"
#include "tests/game/minigames/sun_bed_sorting/sun_bed_test.h"

namespace zestivo::sun_bed_sorting {
namespace {

using pick_and_place::SortingBoard;

class SunBedLevelsTest : public SunBedTest, public testing::WithParamInterface<int> {
 protected:
  SunBedLevelsTest() { Play(GetParam()); }
};

// The restart button is hidden, so there must be no dead end: every state that the player can reach is visited,
// breadth first, and a way to the win is shown from each. A group that fills with one colour locks in for good.
TEST_P(SunBedLevelsTest, EveryReachablePositionCanStillBeSorted) {
  const pick_and_place::SortingBoard start = Now();
  ASSERT_FALSE(start.IsWon());
  EXPECT_GT(pick_and_place::ExpectSortableFromEveryReachableState(start), 100u);
}

TEST_P(SunBedLevelsTest, ColoursComeInThreesOnFourGroupsOfThreeBeds) {
  const SunBedSortingLevel& level = BeachLayouts().at(GetParam()).level;
  std::map<ObjectToSortType, int> counts;
  for (const ObjectToSortType type : level.levelObjects) ++counts[type];
  EXPECT_LE(kPlaces - counts[ObjectToSortType::Empty], 9);
  for (const auto& [type, count] : counts) {
    if (type != ObjectToSortType::Empty) {
      EXPECT_EQ(count % kPlacesPerGroup, 0) << static_cast<int>(type);
    }
  }
  // Every bed is in exactly one group, and the groups list the beds in the board's order.
  std::vector<const ObjectPlace*> grouped;
  for (const Ref<ObjectPlaceControl>& group : Controller().Board().Groups()) {
    ASSERT_EQ(std::ssize(group->Places()), kPlacesPerGroup);
    for (const Ref<ObjectPlace>& place : group->Places()) grouped.push_back(place.Get());
  }
  ASSERT_EQ(std::ssize(grouped), kPlaces);
  for (int i = 0; i < kPlaces; ++i) EXPECT_EQ(grouped[i], &PlaceAt(i));
  EXPECT_EQ(std::set(grouped.begin(), grouped.end()).size(), grouped.size());
  EXPECT_TRUE(game->HideRestartButton());
  EXPECT_FALSE(game->HasOwnRestartSystem());
}

// A carried pepper must leave one bed's volume before it enters the next, and a touch on it must find it before
// the bed it lies on.
TEST_P(SunBedLevelsTest, BedsStandApartAndEveryPepperIsTheFirstThingATouchFinds) {
  const float pepper = Controller().ObjectToSorts().front()->GetNode().Get<BoxCollider>().Size().x;
  for (int a = 0; a < kPlaces; ++a) {
    const Bounds one = PlaceAt(a).GetNode().Get<BoxCollider>().WorldBounds();
    for (int b = a + 1; b < kPlaces; ++b) {
      const Bounds other = PlaceAt(b).GetNode().Get<BoxCollider>().WorldBounds();
      const Vec3 gap = glm::max(other.min - one.max, one.min - other.max);
      EXPECT_GT(std::max(gap.x, gap.z), pepper) << a << " and " << b;
    }
  }
  for (const Ref<SunBedPiece>& each : Controller().ObjectToSorts()) {
    const std::optional<RayHit> hit = Physics::Raycast(game->MiniGameCamera().ScreenRay(OnScreen(MiddleOf(*each))));
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->GetNode(), &each->GetNode());
    const Vec2 point = OnScreen(MiddleOf(*each));
    EXPECT_GT(point.y, 0.12f * Screen::Size().y);
    EXPECT_LT(point.y, 0.78f * Screen::Size().y);
  }
}

// Whatever a careless player does, pressing anywhere, letting go at any moment, even in the frame a pepper arrives,
// the beds stay consistent and a patient player still wins from there.
TEST_P(SunBedLevelsTest, AfterCarelessPlayThePeppersStillSortToTheWin) {
  RandomStream whims(17 + GetParam());
  const Vec2 screen = Screen::Size();
  for (int gesture = 0; gesture < 40 && finishes.empty(); ++gesture) {
    const auto& peppers = Controller().ObjectToSorts();
    const Vec2 from = whims.Chance(0.7f)
                          ? OnScreen(MiddleOf(*peppers[whims.Int(0, static_cast<int>(peppers.size()))]))
                          : Vec2(whims.Range(0.0f, screen.x), whims.Range(0.15f * screen.y, 0.8f * screen.y));
    PointerRouter::Press(0, from);
    RunFrames(whims.Int(0, 3));
    Vec2 at = from;
    const int steps = whims.Int(0, 6);
    for (int step = 0; step < steps; ++step) {
      at = whims.Chance(0.5f) ? OnScreen(PlaceAt(whims.Int(0, kPlaces)).Anchor().Position())
                              : Vec2(whims.Range(0.0f, screen.x), whims.Range(0.15f * screen.y, 0.8f * screen.y));
      PointerRouter::Move(0, at);
      RunFrames(whims.Int(1, 8));
    }
    PointerRouter::Release(0, at);
    RunFrames(whims.Int(0, 30));
  }
  RunSeconds(1);
  const SortingBoard board = Now();
  EXPECT_EQ(std::ranges::count_if(board.pieces, [](int kind) { return kind != SortingBoard::kEmpty; }),
            std::ssize(Controller().ObjectToSorts()));
  for (const Ref<SunBedPiece>& pepper : Controller().ObjectToSorts()) {
    const ObjectPlace* place = pepper->Piece().Place();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->Occupant.Get(), &pepper->Piece());
    EXPECT_THAT(pepper->GetNode().Position(), IsNear(place->Anchor().Position(), 1e-3f));
    EXPECT_NEAR(pepper->Piece().Model().LocalPosition().y, 0, 1e-4f);
  }
  Solve();
  RunSeconds(1.5);
  EXPECT_THAT(finishes, testing::ElementsAre(true));
}

TEST(SunBedLayoutsTest, EveryBeachSetsItsBedsOutInAWayOfItsOwn) {
  std::set<Arrangement> arrangements;
  for (const BeachLayout& layout : BeachLayouts()) EXPECT_TRUE(arrangements.insert(layout.arrangement).second);
}

INSTANTIATE_TEST_SUITE_P(Layouts, SunBedLevelsTest, testing::Range(0, static_cast<int>(BeachLayouts().size())));

}  // namespace
}  // namespace zestivo::sun_bed_sorting
