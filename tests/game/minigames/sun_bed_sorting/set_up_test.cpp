/*
 * Builds a small board by hand, runs the controller's set-up on it and checks what that alone
 * brings about, before any touch. SetUp makes the whole scene under an inactive root, hooks the
 * manager's signals up to scores and finishes, and only then switches the root on and calls
 * Init(0). Each test gives a layout of twelve entries, one per place, and reads the outcome from
 * those two lists and from the returned controller.
 */
#include "engine/physics/colliders.h"
#include "game/art/scenery/stage.h"
#include "game/minigames/sun_bed_sorting/sun_bed_sorting_mini_game_manager.h"
#include "tests/support/game/framework_test.h"

namespace zestivo::sun_bed_sorting {
namespace {

using enum ObjectToSortType;
using testing::ElementsAre;
using testing::IsEmpty;

/// A bare board of twelve places in a row, with the level under test and no host: what the set-up does by itself.
class SunBedSetUpTest : public FrameworkTest {
 protected:
  SunBedSetUpTest() {
    Boot();
    RunSeconds(1);
  }

  SunBedSortingController& SetUp(const SunBedSortingLevel& level) {
    Node& root = Scene::AddNode("Beach", {.active = false});
    Camera& camera = art::AddCamera(root, {.from = {0, 10, -8}, .at = kZero});
    auto& game = root.Add<SunBedSortingMiniGameManager>(camera);
    // Connected before Init, because a group that is full from the start pays during the set-up; a
    // later listener would miss that score.
    game.Scored.Connect([this](int points, FeedbackType) { scores.push_back(points); });
    game.Finished.Connect([this](bool won, const Table&) { finishes.push_back(won); });
    auto& controller = root.Add<SunBedSortingController>(
        {.manager = game,
         .miniGameCamera = camera,
         .objectToSortPrefab = [](Node& parent, ObjectToSortType, Vec3 at) -> SunBedPiece& {
           Node& node = parent.AddChild("Pepper", {.position = at});
           Node& model = node.AddChild("Model");
           auto& piece = node.Add<pick_and_place::ObjectToSort>({.model = model});
           return node.Add<SunBedPiece>({.piece = piece, .modelAnimator = model.Add<Animator>()});
         }});
    Node& board = root.AddChild("Board");
    BeachBoard::Settings settings{.level = level};
    for (int group = 0; group < kPlaces / kPlacesPerGroup; ++group) {
      std::vector<Ref<ObjectPlace>> places;
      for (int i = 0; i < kPlacesPerGroup; ++i) {
        // Places stand 2 apart along x, numbered through all groups: with three places to a group,
        // place 2 of group 1 is number 5 and stands at x = 10.
        Node& node = board.AddChild("Place", {.position = {2.0f * (group * kPlacesPerGroup + i), 0, 0}});
        Node& ghost = node.AddChild("Ghost");
        ghost.Add<MeshRenderer>(MeshRenderer::Settings{});
        places.emplace_back(node.Add<ObjectPlace>({.anchor = node, .highlight = ghost}));
      }
      // The same places are handed over twice: in one flat list for the board, whose order matches
      // the level's entries, and group by group for the controls that judge them.
      settings.objectPlaces.insert(settings.objectPlaces.end(), places.begin(), places.end());
      settings.groups.emplace_back(
          board.AddChild("Group").Add<ObjectPlaceControl>({.objectsInPlaces = places, .controller = controller}));
    }
    controller.SetLevels({board.Add<BeachBoard>(std::move(settings))});
    board.SetActive(false);
    root.SetActive(true);
    controller.Init(0);
    return controller;
  }

  std::vector<int> scores;
  std::vector<bool> finishes;
};

TEST_F(SunBedSetUpTest, AGroupThatStartsFullOfOneColourLocksInAndPaysBeforeAnyTouch) {
  // The reds fill places 0 to 2, the whole first group. The blues at 3, 5 and 7 are split over two
  // groups, so exactly one group pays.
  SunBedSortingController& controller =
      SetUp({{Red, Red, Red, Blue, Empty, Blue, Empty, Blue, Empty, Empty, Empty, Empty}});
  EXPECT_THAT(scores, ElementsAre(ObjectPlaceControl::kScore));
  const auto& peppers = controller.ObjectToSorts();
  // Empty places yield no pepper, so indices here count peppers and not places: 0 to 2 are the
  // reds, 3 to 5 the blues.
  for (int i = 0; i < std::ssize(peppers); ++i) EXPECT_EQ(peppers[i]->IsPlacedRight(), i < 3) << i;
  EXPECT_FALSE(controller.IsWon());
}

// With nothing left to sort the win holds at once, without any group paying; the finish still
// arrives only after the usual delay.
TEST_F(SunBedSetUpTest, ABoardWithNoPeppersIsWonAtTheSetUp) {
  SunBedSortingController& controller =
      SetUp({{Empty, Empty, Empty, Empty, Empty, Empty, Empty, Empty, Empty, Empty, Empty, Empty}});
  EXPECT_TRUE(controller.IsWon());
  EXPECT_THAT(scores, IsEmpty());
  RunSeconds(SunBedSortingController::kWinSeconds + 0.1);
  EXPECT_THAT(finishes, ElementsAre(true));
}

}  // namespace
}  // namespace zestivo::sun_bed_sorting
