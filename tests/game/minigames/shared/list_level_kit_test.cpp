/*
 * Covers two parts that list-based games share: the manager that picks and finishes levels, and
 * the adapter that turns pointers into one gesture. The manager is tested through a small game
 * whose levels are bare named nodes. The adapter sits on a collider in front of a camera and gets
 * its touches through PointerRouter.
 */
#include "engine/input/pointer_router.h"
#include "engine/physics/colliders.h"
#include "game/minigames/shared/input_adapter.h"
#include "game/minigames/shared/level_list_manager.h"
#include "tests/support/engine_test.h"

namespace zestivo {
namespace {

// Adds no behaviour; the using declarations make the base's level methods callable from the tests.
class ListGame final : public LevelListManager<Node> {
 public:
  explicit ListGame(Levels levels) : LevelListManager({}, std::move(levels)) {}

  using LevelListManager::CompleteLevel;
  using LevelListManager::InstantiateExactLevel;
  using LevelListManager::InstantiateLevel;
};

class ListLevelKitTest : public EngineTest {
 protected:
  static ListGame& AddGame(const std::vector<std::string>& levelNames) {
    ListGame::Levels levels;
    // The builder returns the node it is given as the level, so the level's path shows which entry
    // was built.
    for (const std::string& name : levelNames) levels.push_back({name, [](Node& root) -> Node& { return root; }});
    return Scene::AddNode("Game").Add<ListGame>(levels);
  }
};

TEST_F(ListLevelKitTest, TheLevelIndexWrapsAndAMissingLevelIsRefused) {
  ListGame& game = AddGame({"A", "B", "C"});
  // Index 7 of three levels wraps to 7 % 3 = 1, which is "B". The exact variant does not wrap, so
  // 3, one past the last index, throws.
  const Node& level = game.InstantiateLevel(7);
  EXPECT_EQ(level.Path(), "Game/B");
  EXPECT_TRUE(level.IsActiveInScene());
  EXPECT_THROW(game.InstantiateExactLevel(3), std::out_of_range);
  EXPECT_THROW(AddGame({}).InstantiateLevel(0), std::out_of_range);
}

TEST_F(ListLevelKitTest, AGameThatIsDisposedDuringTheDelayNeverFinishes) {
  ListGame& game = AddGame({"A"});
  game.Finished.Connect([](bool, const Table&) { ADD_FAILURE(); });
  game.CompleteLevel(120, 1);
  RunSeconds(0.5);
  // Destroyed halfway through the delay of one second. The second that follows runs past the
  // moment when Finished would have been raised.
  game.GetNode().Destroy();
  RunSeconds(1);
}

TEST_F(ListLevelKitTest, TwoFingersMakeOneGesture) {
  Scene::AddNode("Camera", {.position = {0, 0, -10}}).Add<Camera>();
  Node& pad = Scene::AddNode("Pad");
  // The pad is 50 units wide in front of a camera 10 units away, so the presses of both fingers
  // land on it.
  pad.Add<BoxCollider>({.size = {50, 50, 1}});
  auto& input = pad.Add<InputAdapter<payload::Position, payload::Delta, payload::Nothing>>();
  std::vector<std::string> events;
  input.OnSelected.Connect([&](Vec3 at) { events.push_back("press " + std::to_string(int(at.x))); });
  input.OnDrag.Connect([&](Vec3 by) { events.push_back("drag " + std::to_string(int(by.x))); });
  input.OnRelease.Connect([&] { events.push_back("release"); });

  PointerRouter::Press(1, {100, 500});
  PointerRouter::Press(2, {200, 500});
  PointerRouter::Move(2, {210, 500});
  RunFrames();
  PointerRouter::Release(1, {100, 500});
  PointerRouter::Release(2, {230, 500});
  RunFrames();
  // The first finger's press opens the gesture and the last finger's release closes it. Finger 2's
  // press, its move to 210 and finger 1's release add no event; the drag of 20 is the step from
  // 210 to 230.
  EXPECT_THAT(events, testing::ElementsAre("press 100", "drag 20", "release"));
}

}  // namespace
}  // namespace zestivo
