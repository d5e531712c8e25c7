/*
 * Plays the slicing game on a scene built in code and checks the knife, the eater and the payout.
 * Play sets up everything under an inactive root, connects handlers that record the signals in the
 * fixture, and only then activates the game. The tests run frames and read those records.
 * Vegetables move towards negative z at 1 unit a second, so a start distance is also a time: one
 * from 0.1 is under the knife after 0.1 seconds.
 */
#include "engine/input/pointer_router.h"
#include "engine/physics/rigid_body.h"
#include "game/framework/progress/game_data.h"
#include "game/minigames/slice_the_pepper/drop_point.h"
#include "game/minigames/slice_the_pepper/eat_point.h"
#include "game/minigames/slice_the_pepper/knife_controller.h"
#include "game/minigames/slice_the_pepper/slice_the_pepper_minigame_manager.h"
#include "game/minigames/slice_the_pepper/tags.h"
#include "tests/game/minigames/shared/cuttable.h"
#include "tests/support/engine_test.h"

namespace zestivo::slice_the_pepper {
namespace {

using testing::ElementsAre;

/// Loads a level the way a host does, without needing one.
struct Host : MiniGameManager {
  // Naming the member through Host gives a pointer that fits any MiniGameManager, where a direct
  // call on the base reference would not compile if the member is protected.
  static void Activate(MiniGameManager& game) {
    (game.*&Host::OnJustBeforeMiniGameActivated)(0);
    game.GetNode().SetActive(true);
  }
};

/// A bare belt along z at height 0: the knife at 0, the drop point at -2 and the eater from -2.5 on.
class SliceRulesTest : public EngineTest {
 protected:
  static constexpr float kKnifeRest = 1.8f;

  SliceRulesTest() { GameData::Vibration.Set(false); }

  /// Vegetables ride at 1 unit a second, each in a lane of its own.
  void Play(std::vector<float> distances, float knifeSpeed = 3) {
    Node& root = Scene::AddNode("Game", {.active = false});
    root.AddChild("Belt", {.position = {0, -0.5f, 0}}).Add<BoxCollider>({.size = {20, 1, 40}});
    root.AddChild("Drop point", {.position = {0, 0, -2}}).Add<BoxCollider>({.size = {20, 4, 0.1f}, .trigger = true});
    root.FindDescendant("Drop point")->Add<DropPoint>();
    AddKnife(root, knifeSpeed);
    AddEater(root);
    // The distances are captured by value because the layout is handed to the game, and Play's
    // parameter is gone once Play returns.
    const auto layout = [distances](Node& level) -> LevelController& { return AddVegetables(level, distances); };
    game = root.Add<SliceThePepperMinigameManager>({.levels = {{"Level", layout}}, .instantiatePoint = root});
    game->Scored.Connect([this](int points, FeedbackType) { scores.push_back(points); });
    game->Finished.Connect([this](bool won, const Table&) { finishes.push_back(won); });
    Host::Activate(*game);
    RunFrames();
  }

  static LevelController& AddVegetables(Node& level, const std::vector<float>& distances) {
    LevelController::Settings settings;
    for (const float z : distances) {
      Node& node = AddCuttable(level, {.position = {level.ChildCount(), 0.25f, z}, .tag = kSliceableTag});
      node.Add<RigidBody>({.frozenRotation = kAllAxes});
      // The gloss is a marker: the cut test looks for the same 0.125 on the last material of the
      // riding half.
      settings.vegetables.emplace_back(node.Add<Vegetable>({.crossSection = {.gloss = 0.125f}, .speed = 1}));
    }
    return level.Add<LevelController>(settings);
  }

  void AddKnife(Node& root, float speed) {
    Node& node = root.AddChild("Knife", {.position = {0, kKnifeRest, 0}});
    // The box is 1 high, so at rest it spans heights 1.3 to 2.3 and clears vegetables centred at
    // 0.25. Held down near 0.53 it reaches to about 0.03, just above the belt.
    node.Add<BoxCollider>({.size = {20, 1, 0.02f}, .trigger = true});
    auto& slicer =
        node.Add<SliceHandler>({.cutPlane = node.AddChild("Plane", {.euler = {90, 0, 0}}), .keyCode = Key::Space});
    slicer.Sliced.Connect([this](const CutResult& cut) { kicked = cut.lower, riding = cut.upper; });
    knife = node.Add<KnifeController>({.sliceHandler = slicer, .speed = speed});
    knife->Cut.Connect([this](Vegetable&, Vec3) { ++cuts; });
  }

  void AddEater(Node& root) {
    Node& node = root.AddChild("Eater", {.position = {0, 0, -3.5f}});
    node.Add<BoxCollider>({.size = {20, 4, 2}, .trigger = true});
    auto& animator = node.Add<Animator>();
    for (const char* state : {"Idle", "Eat", "Angry"}) {
      animator.AddState(state);
      animator.AnyState().OnTrigger(state, state);
    }
    // Idle is left out, so moods holds the reactions alone, in order.
    animator.StateEntered.Connect([this](const std::string& state) {
      if (state != "Idle") moods.push_back(state);
    });
    eater = node.Add<EatPoint>({.animator = animator});
  }

  void Chop(double holdSeconds = 0.4) {
    knife->OnClick();
    RunSeconds(holdSeconds);
    knife->OnReleased();
  }

  float KnifeHeight() const { return knife->GetNode().Position().y; }

  Ref<SliceThePepperMinigameManager> game;
  Ref<KnifeController> knife;
  Ref<EatPoint> eater;
  // Both halves are held by Ref, which tests false once its node is destroyed; the tests use that
  // to see when a half is gone.
  Ref<Node> kicked;
  Ref<Node> riding;
  int cuts = 0;
  std::vector<std::string> moods;
  std::vector<int> scores;
  std::vector<bool> finishes;
};

TEST_F(SliceRulesTest, TheKnifeEasesDownIsHeldAndEasesBack) {
  frameSeconds = 0.02;
  Play({}, 1);
  knife->OnClick();
  RunFrames();
  // The first frame takes 1.45 * 0.07 = 0.1015 off the height, from 1.8 to 1.6985. The way back
  // starts with 0.14 of the remaining gap.
  EXPECT_NEAR(KnifeHeight(), kKnifeRest - 1.45f * 0.07f, 1e-4f);
  RunSeconds(3);
  const float held = KnifeHeight();
  EXPECT_THAT(held, testing::AllOf(testing::Le(0.544f), testing::Gt(0.52f)));
  knife->OnReleased();
  RunFrames();
  EXPECT_NEAR(KnifeHeight(), held + (kKnifeRest - held) * 0.14f, 1e-4f);
}

TEST_F(SliceRulesTest, ACutKicksOneHalfAndTheOtherRidesOnShrinksAndIsEaten) {
  Play({0.1f});
  Chop();
  ASSERT_EQ(cuts, 1);
  EXPECT_FALSE(game->CurrentLevel->Vegetables[0]);
  EXPECT_EQ(kicked->Tag(), "Finish");
  EXPECT_EQ(kicked->Parent(), &game->GetNode());
  EXPECT_LT(kicked->Get<Collider>().WorldBounds().min.z, riding->Get<Collider>().WorldBounds().min.z);
  EXPECT_EQ(riding->Get<MeshRenderer>().Materials.back().gloss, 0.125f);

  // This point lies inside the eater's box, which spans z from -4.5 to -2.5. The kicked half is
  // consumed there without counting as an arrival.
  kicked->SetPosition({5, 1, -3.5f});
  RunSeconds(0.2);
  EXPECT_FALSE(kicked);
  EXPECT_EQ(eater->Arrivals(), 0);

  for (int frame = 0; frame < 300 && eater->Arrivals() == 0; ++frame) RunFrames();
  EXPECT_THAT(riding->LocalScale().x, testing::AllOf(testing::Gt(0), testing::Lt(0.9f)));
  RunSeconds(0.7);
  EXPECT_TRUE(riding);
  RunSeconds(0.1);
  EXPECT_FALSE(riding);
  // One Eat is for the kicked half and one for the riding half, though only the latter is an
  // arrival.
  EXPECT_THAT(moods, ElementsAre("Eat", "Eat"));
  EXPECT_EQ(eater->Arrivals(), 1);
}

TEST_F(SliceRulesTest, TheKnifeCutsAgainOnlyAfterItHasBeenBackUp) {
  Play({0.1f, 1.5f, 3});
  // The vegetable from 1.5 passes while the knife is still held, and is not cut. After 2.8 seconds
  // in all, the one from 3 is about 0.2 away, within reach of the next 0.4 second chop.
  Chop(2.2);
  EXPECT_EQ(cuts, 1);
  RunSeconds(0.6);
  Chop();
  EXPECT_EQ(cuts, 2);
}

TEST_F(SliceRulesTest, TheKeySlicesWithoutTheKnife) {
  Play({0.1f});
  PointerRouter::PressKey(Key::Space);
  RunFrames();
  EXPECT_TRUE(riding);
}

TEST_F(SliceRulesTest, UncutVegetablesAngerTheEaterAndTheThirdEndsTheLevelWithOnePayment) {
  Play({-1, -0.5f, 0, 0.5f});
  RunSeconds(1.9);
  EXPECT_TRUE(scores.empty());
  RunSeconds(1.2);
  EXPECT_THAT(moods, ElementsAre("Angry", "Angry", "Angry", "Angry"));
  EXPECT_TRUE(finishes.empty());
  RunSeconds(0.3);
  EXPECT_THAT(finishes, ElementsAre(true));
  RunSeconds(2);
  EXPECT_THAT(scores, ElementsAre(120));
  // Vegetables stop at the drop point: unhindered, this one would have gone from -1 to about -6.4
  // in the 5.4 seconds run.
  EXPECT_NEAR(game->CurrentLevel->Vegetables[0]->GetNode().Position().z, -2, 0.1f);
}

TEST_F(SliceRulesTest, NothingIsLeftToRunAfterARestartInMidMeal) {
  Play({0.1f, -1.9f, -1.9f});
  Chop();
  for (int frame = 0; frame < 300 && scores.empty(); ++frame) RunFrames();
  ASSERT_TRUE(riding);
  game->GetNode().Destroy();
  RunFrames();
  // The second game reports to the same lists, so a finish left over from the destroyed one would
  // show up in finishes. The empty belt adds none of its own.
  Play({});
  RunSeconds(2);
  EXPECT_TRUE(finishes.empty());
}

}  // namespace
}  // namespace zestivo::slice_the_pepper
