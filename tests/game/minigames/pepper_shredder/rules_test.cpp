/*
 * Checks how rubbing wears a pepper down, throws seeds and ends the level. The first fixture
 * builds a minimal level by hand and raises input events itself, one drag a frame, so that weight,
 * animation speed and seeds can be followed step by step. The second boots the real game and moves
 * a pointer over the pepper, to compare the time a level takes at two frame rates. In both, input
 * only reports the movement, and its effect is read after a frame has run.
 */
#include "engine/input/pointer_router.h"
#include "engine/render/mesh_data.h"
#include "game/minigames/pepper_shredder/pepper_shredder_minigame_manager.h"
#include "game/minigames/pepper_shredder/shred_pile.h"
#include "game/minigames/pepper_shredder/template.h"
#include "tests/support/game/framework_test.h"

namespace zestivo::pepper_shredder {
namespace {

using Pepper = PepperShredderPepperBehaviour;

/// A pepper of one triangle beside the game, with the input raised by hand.
class PepperShredderRulesTest : public FrameworkTest {
 protected:
  PepperShredderRulesTest() {
    Boot(Template(), "ABa");
    MeshData triangle;
    triangle.vertices = {{kZero}, {kRight}, {kUp}};
    triangle.AddTriangle(0, 1, 2);
    auto mesh = std::make_shared<Mesh>(triangle);
    // What is left of the pepper is kept in the weight of this blend shape: 1 is a whole pepper,
    // which Weight() reports as 100.
    mesh->AddBlendShape("Whole", triangle);
    Node& level = game.AddChild("Level");
    auto& renderer = level.Add<MeshRenderer>({.mesh = mesh});
    renderer.SetBlendWeight(0, 1);
    auto& animator = level.Add<Animator>({});
    animator.AddFloat("Speed", 0);
    animator.AddState("Idle");
    // The state plays at the rate held in the Speed parameter, so 0 freezes the motion and a
    // negative value runs it backwards.
    animator.AddState("Grating").SpeedFrom("Speed");
    animator.AnyState().OnTrigger("Grate", "Grating");
    // The seed maker hands back the node it is given, so a thrown seed here is a bare node. The
    // list must not be empty, or the pepper refuses to be built.
    pepper = level.Add<Pepper>({.skinnedMeshRenderer = renderer,
                                .seeds = {{"Seed", [](Node& seed) -> Node& { return seed; }}},
                                .grateSpeed = 5,
                                .pepperToMoveY = level.AddChild("Moving", {.position = {1, 0.31f, 2}}),
                                .seedStartPos = level.AddChild("SeedStart", {.position = {0, -1, 0}}),
                                .animator = animator});
    levelManager = level.Add<PepperShredderLevelManager>({.pepper = *pepper});
    levelManager->Initialize(input, manager);
    RunFrames();
  }

  void Drag() {
    // Moves x on before raising, because a drag to the position of the last one grates nothing.
    input.OnDrag.Raise({.position = {++x, 100}});
    RunFrames();
  }
  float Speed() const { return pepper->GetNode().Get<Animator>().GetFloat("Speed"); }
  Vec3 Moving() const { return pepper->GetNode().FindDescendant("Moving")->LocalPosition(); }

  // These initializers run from top to bottom and before the constructor's body, so the game node
  // has to stand above the manager that is added to it.
  Node& game = Scene::AddNode("Bare");
  PepperShredderMinigameManager& manager = game.Add<PepperShredderMinigameManager>({});
  PepperShredderInputManager& input = Scene::AddNode("Input").Add<PepperShredderInputManager>();
  Ref<Pepper> pepper;
  Ref<PepperShredderLevelManager> levelManager;
  float x = 0;
};

// Each drag takes 5 from a weight of 100, so twenty bring it to 0. The pepper is finished only by
// the next drag, which finds nothing left to take.
TEST_F(PepperShredderRulesTest, TheTwentyFirstDragFinishesAWholePepperWhoseWeightStopsAtNothing) {
  int finishes = 0;
  levelManager->OnFinish.Connect([&] { ++finishes; });
  input.OnSelected.Raise({.position = {0, 100}});
  Drag();
  EXPECT_FLOAT_EQ(pepper->Weight(), 95);
  // The first drag leaves the moving part where it was. By the finish its y has gone from 0.31 to
  // -4.1, with x and z unchanged.
  EXPECT_THAT(Moving(), IsNear(Vec3(1, 0.31f, 2), 1e-5f));
  for (int drag = 2; drag <= 20; ++drag) Drag();
  EXPECT_FALSE(pepper->IsFinished());
  // The tolerance covers rounding over twenty subtractions. After the finishing drag the weight
  // has to be exactly 0.
  EXPECT_NEAR(pepper->Weight(), 0, 1e-3f);

  Drag();
  EXPECT_TRUE(pepper->IsFinished());
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(pepper->Weight(), 0);
  EXPECT_THAT(Moving(), IsNear(Vec3(1, -4.1f, 2), 1e-5f));
  EXPECT_FALSE(pepper->GetNode().Get<Animator>().IsEnabled());

  const size_t seeds = pepper->Seeds().size();
  // Once finished, neither more drags nor a new press and release may throw a seed or report the
  // finish again.
  for (int drag = 0; drag < 5; ++drag) Drag();
  input.OnSelected.Raise({});
  input.OnRelease.Raise();
  EXPECT_EQ(pepper->Seeds().size(), seeds);
  EXPECT_EQ(finishes, 1);

  RunSeconds(1);
  EXPECT_FLOAT_EQ(levelManager->GetNode().Position().x, PepperShredderLevelManager::kFinishedX);
}

TEST_F(PepperShredderRulesTest, TheGratingMotionRunsOnlyInFramesThatFollowADrag) {
  input.OnSelected.Raise({.position = {0, 100}});
  // Pressing alone sets the grating state, but without a drag the motion stands still and no
  // weight is lost.
  RunFrames(3);
  EXPECT_TRUE(pepper->IsGrating());
  EXPECT_EQ(Speed(), 0);
  EXPECT_EQ(pepper->Weight(), 100);

  Drag();
  EXPECT_FLOAT_EQ(Speed(), Pepper::kGratingSpeed);
  // A frame without a new drag is enough to bring the speed back to 0.
  RunFrames();
  EXPECT_EQ(Speed(), 0);

  levelManager->Reverse();
  Drag();
  EXPECT_FLOAT_EQ(Speed(), -Pepper::kGratingSpeed);
  // A finger that rests where it was grates nothing.
  const float weight = pepper->Weight();
  input.OnDrag.Raise({.position = {x, 100}});
  RunFrames();
  EXPECT_EQ(pepper->Weight(), weight);
  EXPECT_EQ(Speed(), 0);

  Drag();
  // No frame runs between the release and the checks, so the release itself has to stop the
  // motion.
  input.OnRelease.Raise();
  EXPECT_FALSE(pepper->IsGrating());
  EXPECT_EQ(Speed(), 0);
}

TEST_F(PepperShredderRulesTest, AboutFourStrokesInTenThrowASeedAndOnlyTheNewestStay) {
  constexpr int kDrags = 500;
  int thrown = 0;
  for (int drag = 0; drag < kDrags; ++drag) {
    // Remembers the newest seed because the length of the list cannot tell a throw once it is
    // full: from then on an old seed goes when a new one comes.
    const Ref<Node> newest = pepper->Seeds().empty() ? Ref<Node>() : pepper->Seeds().back();
    // Makes the pepper whole again before each drag, or it would be used up after twenty of the
    // 500.
    pepper->GetNode().Get<MeshRenderer>().SetBlendWeight(0, 1);
    Drag();
    if (!pepper->Seeds().empty() && pepper->Seeds().back() != newest) ++thrown;
  }
  // Expects 200 throws, give or take 30. That is a little under three standard deviations for 500
  // independent draws at 0.4.
  EXPECT_NEAR(thrown, kDrags * 0.4, kDrags * 0.06);
  EXPECT_EQ(std::ssize(pepper->Seeds()), Pepper::kMostSeeds);
  // The one extra child is the level itself. Seeds hang under the game beside it, not under the
  // pepper.
  EXPECT_EQ(game.ChildCount(), 1 + Pepper::kMostSeeds);
  EXPECT_EQ(pepper->Seeds().front()->Parent(), &game);
}

TEST_F(PepperShredderRulesTest, APepperWithoutSeedsIsRefused) {
  EXPECT_THROW(Scene::AddNode("Bare").Add<Pepper>({}), std::invalid_argument);
}

/// The real game, rubbed by a finger.
class PepperShredderGameTest : public FrameworkTest {
 protected:
  static MiniGameManager& Manager() { return *MiniGameSystemManager::CurrentMiniGameManager; }
  static Pepper& ThePepper() { return *Manager().GetNode().FindInTree<Pepper>(); }

  /// Rubs back and forth, one move a frame, until the pepper is used up; returns how long that took.
  double Rub() {
    // Aims at a point two units above the pepper's node and turns it into screen coordinates,
    // which the pointer calls take.
    const Vec2 middle = Manager().MiniGameCamera().WorldToScreen(ThePepper().GetNode().Position() + Vec3(0, 2, 0));
    PointerRouter::Press(0, middle);
    RunFrames();
    const double start = Time::Now();
    // The limit of 10000 frames ends the loop if the pepper never finishes.
    for (int frame = 0; !ThePepper().IsFinished() && frame < 10000; ++frame) {
      // Jumps 120 pixels from side to side in each frame after the first, so no frame passes
      // without movement.
      PointerRouter::Move(0, middle + Vec2(frame % 2 ? 60 : -60, 0));
      RunFrames();
    }
    const double seconds = Time::Now() - start;
    PointerRouter::Release(0, middle);
    return seconds;
  }
};

TEST_F(PepperShredderGameTest, GratingTakesAsLongAtEveryFrameRate) {
  Boot(Template(), "ABa ABa");
  std::vector<double> seconds;
  for (const double rate : {30.0, 120.0}) {
    frameSeconds = 1 / rate;
    RunSeconds(5);
    std::vector<int> scores;
    int finishes = 0;
    Manager().Scored.Connect([&](int points, FeedbackType) { scores.push_back(points); });
    Manager().Finished.Connect([&](bool won, const Table&) { finishes += won; });
    seconds.push_back(Rub());
    // Gives the last seeds time to fall before they are checked for having landed.
    RunSeconds(0.8);
    const auto seeds = Manager().GetNode().FindAllInTree<FallingSeed>();
    EXPECT_LE(std::ssize(seeds), Pepper::kMostSeeds);
    for (const FallingSeed* seed : seeds) EXPECT_TRUE(seed->HasLanded()) << seed->GetNode().Position().y;
    const Ref finished = MiniGameSystemManager::CurrentMiniGameManager;
    // The reference turns null once the old manager is gone. Waiting for that and for a new one
    // keeps the next round from measuring the finished level.
    RunUntil([&] { return !finished && MiniGameSystemManager::CurrentMiniGameManager; });
    EXPECT_THAT(scores, testing::ElementsAre(150));
    EXPECT_EQ(finishes, 1);
  }
  // Guards the comparison below, which two rounds that both ended at once would also pass.
  EXPECT_GT(seconds[0], 3);
  // Within two frames of the slower rate; grating by the drag would take a quarter of the time at 120.
  EXPECT_NEAR(seconds[0], seconds[1], 2.0 / 30);
}

}  // namespace
}  // namespace zestivo::pepper_shredder
