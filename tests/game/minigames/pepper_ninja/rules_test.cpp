/*
 * Checks the pepper-cutting game in three set-ups, from single parts to the whole. BladeTest moves
 * a pepper by hand onto a blade driven through Touch and Drag; BlenderTest drops halves into a
 * blender and reads its mesh weights; PepperNinjaTest plays the real level with frames and pointer
 * events. The parts meet in a shared list of hulls: the slicer adds the two halves of a cut to it
 * and the blender empties it on a swallow. A stroke has to move before it cuts and is spent by one
 * cut, so the order of Touch, Drag and Bring matters in the blade tests.
 */
#include "engine/input/pointer_router.h"
#include "engine/physics/rigid_body.h"
#include "game/framework/progress/game_data.h"
#include "game/minigames/pepper_ninja/blade.h"
#include "game/minigames/pepper_ninja/levels.h"
#include "game/minigames/pepper_ninja/pepper_ninja_minigame_manager.h"
#include "game/minigames/pepper_ninja/template.h"
#include "tests/game/minigames/shared/cuttable.h"
#include "tests/game/minigames/shared/drag_game_test.h"
#include "tools/autoplay/sight.h"

namespace zestivo::pepper_ninja {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Ge;

/// A blade at the origin whose cut plane is level, and a pepper that a test puts where it likes.
class BladeTest : public EngineTest {
 protected:
  BladeTest() {
    GameData::Vibration.Set(false);
    Node& holder = root.AddChild("Holder");
    holder.Add<SphereCollider>({.radius = kBladeReach, .trigger = true});
    Node& blade = holder.AddChild("Blade");
    slicer = blade.Add<PepperNinjaSliceHandler>(
        {.cutPlane = blade,
         .layers = MaskOf(kHullLayer, kPepperLayer),
         .hullParent = root,
         .hulls = hulls,
         .isPepper = [](const Node& node) { return node.Find<PepperNinjaPepperBehaviour>() != nullptr; }});
    auto& input = root.AddChild("Input").Add<PepperNinjaInputManager>();
    // The tests rely on the blade standing at the sum of its drags by the time a pepper is
    // brought, hence positions such as kOnTheBlade + 0.04 after two drags of 0.02.
    PepperNinjaCutterController::Settings settings{
        .pepperNinjaInputManager = input, .pepperNinjaSliceHandler = slicer, .smooth = 1000, .stepSize = 1};
    settings.shiningBlade = holder.AddChild("Shine");
    settings.maxX = settings.maxY = 10;
    settings.minX = settings.minY = -10;
    cutter = holder.Add<PepperNinjaCutterController>(std::move(settings));
    cutter->Initialize();
    cutter->Cut.Connect([this] { ++cuts; });

    Node& pepperNode = AddCuttable(root, {.position = kAway, .layer = kPepperLayer, .tag = "Sliceable_Red"});
    animator = root.AddChild("Flight").Add<Animator>();
    pepper = pepperNode.Add<PepperNinjaPepperBehaviour>({.animator = animator});
    RunFrames();
  }

  static constexpr Vec3 kAway{3, 0, 0};
  /// Across the blade's hub, and wholly on one side of an upright plane through it.
  static constexpr Vec3 kOnTheBlade{0.3f, 0, 0};

  void Bring(Node& node, Vec3 place) {
    node.SetPosition(place);
    RunFrames(2);
  }

  Node& root = Scene::AddNode("Game");
  std::shared_ptr<PepperNinjaSliceHandler::Hulls> hulls = std::make_shared<PepperNinjaSliceHandler::Hulls>();
  Ref<PepperNinjaSliceHandler> slicer;
  Ref<PepperNinjaCutterController> cutter;
  Ref<Animator> animator;
  Ref<PepperNinjaPepperBehaviour> pepper;
  int cuts = 0;
};

TEST_F(BladeTest, AStrokeCutsOnlyOnceTheBladeHasMovedAndThenNeedsAnotherStroke) {
  cutter->Touch(kZero);
  // 0.02 is too short a stroke to cut, even with the pepper right on the blade. The second drag
  // takes the total to 0.04, which is enough, and the cut then ends the dragging.
  cutter->Drag({0.02f, 0, 0});
  Bring(pepper->GetNode(), kOnTheBlade + Vec3(0.02f, 0, 0));
  EXPECT_TRUE(pepper->GetNode().IsActive());
  EXPECT_EQ(cuts, 0);

  Bring(pepper->GetNode(), kAway);
  cutter->Drag({0.02f, 0, 0});
  EXPECT_TRUE(cutter->IsDragging);
  Bring(pepper->GetNode(), kOnTheBlade + Vec3(0.04f, 0, 0));
  EXPECT_FALSE(pepper->GetNode().IsActive());
  EXPECT_TRUE(pepper->AlreadyCut);
  EXPECT_FALSE(cutter->IsDragging);
  ASSERT_EQ(hulls->size(), 2u);
  EXPECT_EQ(hulls->at(1)->Tag(), "Sliceable_Red");

  // The half that kept the colour is on the blade, but the stroke is spent.
  Node& other = AddCuttable(root, {.position = kAway, .layer = kPepperLayer, .tag = "Sliceable_Green"});
  other.Add<RigidBody>({.useGravity = false});
  // The blade is still at 0.04, so this is the place where the first pepper was cut; a whole one
  // of another colour survives there.
  Bring(other, Vec3(0.3f, 0.0f, 0) + Vec3(0.04f, 0, 0));
  EXPECT_TRUE(other.IsActive());
  EXPECT_EQ(cuts, 1);
}

TEST_F(BladeTest, APepperThatTheSlicerFoundButDidNotCutFliesOnAndIsCutByTheNextStroke) {
  // Upright, the plane passes beside the pepper but the slicer's box still reaches its collider.
  slicer->GetNode().SetLocalEuler({0, 0, 90});
  cutter->Touch(kZero);
  cutter->Drag({0.05f, 0, 0});
  Bring(pepper->GetNode(), kOnTheBlade + Vec3(0.05f, 0, 0));
  // A contact without a cut must leave no trace: the pepper stays active, is not marked as cut and
  // keeps its animator running, or its flight would stop in mid-air.
  EXPECT_TRUE(pepper->GetNode().IsActive());
  EXPECT_FALSE(pepper->AlreadyCut);
  EXPECT_TRUE(animator->IsEnabled());
  EXPECT_TRUE(hulls->empty());

  Bring(pepper->GetNode(), kAway);
  slicer->GetNode().SetLocalEuler(kZero);
  // There is no second Touch, so the contact that failed to cut has not spent the stroke. The
  // blade goes from 0.05 to 0.1, which is where the pepper is brought.
  cutter->Drag({0.05f, 0, 0});
  Bring(pepper->GetNode(), kOnTheBlade + Vec3(0.1f, 0, 0));
  EXPECT_FALSE(pepper->GetNode().IsActive());
  EXPECT_EQ(cuts, 1);
}

TEST_F(BladeTest, OnlyTheFourColoursCutAndTheKickedHalfIsNotOne) {
  for (const char* tag : {"Sliceable_Red", "Sliceable_Green", "Sliceable_Yellow", "Sliceable_Purple"}) {
    EXPECT_TRUE(cutter->CompareObjTag(tag)) << tag;
  }
  for (const char* tag : {"Finish", "", "Sliceable", "sliceable_red"}) EXPECT_FALSE(cutter->CompareObjTag(tag)) << tag;

  Node& kicked = AddCuttable(root, {.position = kAway, .layer = kHullLayer, .tag = "Finish"});
  cutter->Touch(kZero);
  cutter->Drag({0.05f, 0, 0});
  // The hull layer is in the slicer's mask, so it is the tag that spares this half. Meeting it
  // does not spend the stroke either.
  Bring(kicked, kOnTheBlade + Vec3(0.05f, 0, 0));
  EXPECT_TRUE(kicked.IsActive());
  EXPECT_TRUE(cutter->IsDragging);
  EXPECT_TRUE(hulls->empty());
}

TEST_F(BladeTest, TheFlightsSpeedFollowsItsEventsBothWays) {
  struct Step {
    void (PepperNinjaPepperBehaviour::*operation)();
    float speed;
  };
  // The order is part of the test, since each step starts from the speed that the last one left.
  // SlowDown gives half speed and SpeedUp full speed, both keeping the sign, so -1 goes to -0.5
  // and back; Reverse gives -1 even from 0.5.
  const Step steps[] = {{&PepperNinjaPepperBehaviour::SlowDown, 0.5f},  {&PepperNinjaPepperBehaviour::Reverse, -1},
                        {&PepperNinjaPepperBehaviour::SlowDown, -0.5f}, {&PepperNinjaPepperBehaviour::SpeedUp, -1},
                        {&PepperNinjaPepperBehaviour::Straight, 1},     {&PepperNinjaPepperBehaviour::SlowDown, 0.5f},
                        {&PepperNinjaPepperBehaviour::SpeedUp, 1}};
  pepper->ActivatePepper();
  EXPECT_TRUE(animator->GetBool(PepperNinjaPepperBehaviour::kPlay));
  for (const Step& step : steps) {
    (pepper.Get()->*step.operation)();
    EXPECT_EQ(animator->GetFloat(PepperNinjaPepperBehaviour::kSpeed), step.speed);
  }
}

/// A blender alone, swallowing as the real one does.
class BlenderTest : public EngineTest {
 protected:
  void Start(int peppers) {
    stage = root.AddChild("Stage");
    Node& canvas = stage->AddChild("Canvas");
    // Half and Full each move one corner of a triangle, enough for their weights to be read. They
    // are added in this order because the weights are read by index: 0 for Half, 1 for Full.
    auto mesh = std::make_shared<Mesh>(MeshData{{{{0, 0, 0}}, {{1, 0, 0}}, {{0, 1, 0}}}});
    mesh->AddBlendShape("Half", MeshData{{{{0, 0, 0}}, {{1, 1, 0}}, {{0, 1, 0}}}});
    mesh->AddBlendShape("Full", MeshData{{{{0, 0, 0}}, {{1, 0, 0}}, {{0, 2, 0}}}});
    salsa = stage->AddChild("Salsa").Add<MeshRenderer>({.mesh = mesh});
    Node& node = stage->AddChild("Blender");
    // Reaches 2 to either side of the centre along x, so a half dropped at the origin lands in it
    // and one at x = 9 does not.
    node.Add<BoxCollider>({.size = {4, 1, 4}, .trigger = true});
    blender = node.Add<PepperNinjaBlenderBehaviour>({.skinnedMeshRenderer = salsa,
                                                     .imageBar = canvas.AddChild("Bar").Add<Image>(),
                                                     .text = canvas.AddChild("Count").Add<Label>(),
                                                     .target = stage->AddChild("Mouth", {.position = {0, 3, 0}}),
                                                     .hulls = hulls});
    level = stage->AddChild("Level").Add<PepperNinjaLevelManager>();
    blender->Initialize(peppers, *level);
    RunFrames();
  }

  /// A half drops in, and another lies about elsewhere: one swallow takes both.
  void DropHalves() {
    for (const Vec3& place : {Vec3(0, 0, 0), Vec3(9, 0, 0)}) {
      Node& half = AddCuttable(*stage, {.position = place, .layer = kHullLayer, .tag = "Finish"});
      half.Add<RigidBody>({.useGravity = false});
      hulls->emplace_back(half);
    }
    RunSeconds(0.3);
  }

  std::string Count() const { return blender->GetNode().Parent()->FindDescendant("Count")->Get<Label>().Text(); }
  Vec2 Weights() const { return {salsa->BlendWeight(0), salsa->BlendWeight(1)}; }

  Node& root = Scene::AddNode("Game");
  Ref<Node> stage;
  std::shared_ptr<PepperNinjaSliceHandler::Hulls> hulls = std::make_shared<PepperNinjaSliceHandler::Hulls>();
  Ref<MeshRenderer> salsa;
  Ref<PepperNinjaBlenderBehaviour> blender;
  Ref<PepperNinjaLevelManager> level;
};

TEST_F(BlenderTest, EachSwallowFillsOneStepWhateverTheNumberOfHalves) {
  Start(8);
  EXPECT_EQ(Count(), "0/8");
  std::vector<Vec2> weights;
  for (int swallow = 0; swallow < 9; ++swallow) {
    DropHalves();
    EXPECT_TRUE(hulls->empty());
    weights.push_back(Weights());
  }
  // Eight peppers share two shapes, so a step is 2 / 8 = 0.25: four swallows fill the first shape
  // and four the second. The ninth finds both full and changes nothing.
  EXPECT_THAT(weights, ElementsAre(Vec2(0.25f, 0), Vec2(0.5f, 0), Vec2(0.75f, 0), Vec2(1, 0), Vec2(1, 0.25f),
                                   Vec2(1, 0.5f), Vec2(1, 0.75f), Vec2(1, 1), Vec2(1, 1)));
  EXPECT_TRUE(blender->IsFull);
  EXPECT_EQ(stage->FindAllInTree<Collider>().size(), 1u) << "every half has gone";

  // The bar is separate from the swallows: after nine of them, three calls still give 3/8.
  for (int left = 0; left < 3; ++left) blender->HandleFillBar();
  RunSeconds(0.2);
  EXPECT_EQ(Count(), "3/8");
  EXPECT_FLOAT_EQ(stage->FindDescendant("Bar")->Get<Image>().FillAmount(), 3.0f / 8);
}

TEST_F(BlenderTest, FillsStopAtFullWhenAStepDoesNotDivideIt) {
  // An odd number cannot split evenly between the two shapes: 3 peppers would need one and a half
  // swallows for each. Twice as many swallows as peppers also runs on well past full.
  for (const int peppers : {3, 7}) {
    SCOPED_TRACE(peppers);
    Start(peppers);
    for (int swallow = 0; swallow < 2 * peppers; ++swallow) {
      DropHalves();
      EXPECT_LE(blender->FirstFill(), PepperNinjaBlenderBehaviour::kFull);
      EXPECT_LE(blender->SecondFill(), PepperNinjaBlenderBehaviour::kFull);
      EXPECT_LE(Weights().x, 1);
      EXPECT_LE(Weights().y, 1);
    }
    EXPECT_EQ(Weights(), Vec2(1, 1));
    // The old stage has to go first, as two blenders would otherwise take halves from the one
    // shared list.
    stage->Destroy();
    RunFrames();
  }
}

TEST_F(BlenderTest, ALevelWithoutPeppersFinishesByItself) {
  Start(0);
  int finishes = 0;
  level->Finished.Connect([&finishes] { ++finishes; });
  level->Initialize();
  RunSeconds(0.45);
  EXPECT_EQ(finishes, 0);
  RunSeconds(0.1);
  EXPECT_EQ(finishes, 1);
  DropHalves();
  // With no peppers to divide by, one swallow fills the first shape outright and leaves the second
  // empty, so the weights stay finite.
  EXPECT_EQ(Weights(), Vec2(1, 0));
}

/// The real game in the real host.
class PepperNinjaTest : public DragGameTest {
 protected:
  PepperNinjaTest() {
    Play(Template());
    manager = dynamic_cast<PepperNinjaMinigameManager*>(game.Get());
    cutter = game->GetNode().FindInTree<PepperNinjaCutterController>();
    for (auto* pepper : game->GetNode().FindAllInTree<PepperNinjaPepperBehaviour>()) {
      peppers.emplace_back(pepper);
      pepper->OnDisabled.Connect([this, pepper] { left.push_back({pepper, Time::Now()}); });
    }
  }

  // The members of this class are destroyed before those of its base classes. A pepper disabled
  // after that would still call the handler, which writes to left, so the handlers are removed
  // first.
  ~PepperNinjaTest() override {
    for (const auto& pepper : peppers) {
      if (pepper) pepper->OnDisabled.DisconnectAll();
    }
  }

  Ref<const PepperNinjaPepperBehaviour> Flying() const {
    for (const auto& pepper : peppers) {
      if (pepper->GetNode().IsActiveInScene()) return pepper;
    }
    return {};
  }
  std::string Count() const { return game->GetNode().FindDescendant("Count")->Get<Label>().Text(); }
  Vec2 OnScreen(Vec3 world) const { return Vec2(game->MiniGameCamera().WorldToScreen(world)); }

  struct Departure {
    const PepperNinjaPepperBehaviour* pepper;
    double time;
  };

  Ref<PepperNinjaMinigameManager> manager;
  Ref<PepperNinjaCutterController> cutter;
  std::vector<Ref<PepperNinjaPepperBehaviour>> peppers;
  std::vector<Departure> left;
};

TEST_F(PepperNinjaTest, LeftAloneEachPepperFliesThroughTheBladesReachAndOutAndTheLevelEnds) {
  ASSERT_EQ(peppers.size(), Layouts()[0].peppers.size());
  std::map<const PepperNinjaPepperBehaviour*, double> withinReach;
  double finishedAt = 0;
  game->Finished.Connect([&finishedAt](bool, const Table&) { finishedAt = Time::Now(); });
  // The limit of 3600 frames turns a level that does not end into a failure instead of a hang.
  for (int frame = 0; frame < 60 * 60 && finishes.empty(); ++frame) {
    RunFrames();
    if (const auto pepper = Flying()) {
      // The limits of the blade's travel are in its parent's space, so the pepper's position is
      // taken there before comparing. z has no such limits and is held against the blade's reach.
      const Vec3 place = cutter->GetNode().Parent()->ToLocal(pepper->GetNode().Position());
      const bool reachable = place.x >= cutter->MinX && place.x <= cutter->MaxX && place.y >= cutter->MinY &&
                             place.y <= cutter->MaxY && std::abs(place.z) < kBladeReach;
      if (reachable) withinReach[pepper.Get()] += frameSeconds;
    }
  }
  ASSERT_EQ(left.size(), peppers.size());
  for (size_t i = 0; i < peppers.size(); ++i) {
    EXPECT_EQ(left[i].pepper, peppers[i].Get()) << "in their order";
    EXPECT_FALSE(peppers[i]->AlreadyCut);
    EXPECT_GE(withinReach[peppers[i].Get()], 0.8) << i;
    if (i > 0) {
      EXPECT_GT(left[i].time - left[i - 1].time, PepperNinjaPepperBehaviour::kNextPepperDelay);
    }
  }
  // Nothing was cut, yet the count is full and the level won: a pepper that flies out counts as
  // much as one that is sliced.
  EXPECT_EQ(Count(), "8/8");
  EXPECT_THAT(finishes, ElementsAre(true));
  EXPECT_THAT(scores, ElementsAre(PepperNinjaMinigameManager::kPoints));
  EXPECT_NEAR(finishedAt - left.back().time, 3, 0.05);
}

TEST_F(PepperNinjaTest, EveryPepperCarriesAColourThatCutsOnTheLayerThatTheSlicerCuts) {
  const PepperNinjaSliceHandler& slicer = *game->GetNode().FindInTree<PepperNinjaSliceHandler>();
  EXPECT_NE(slicer.LayerMask & MaskOf(kPepperLayer), 0u);
  EXPECT_NE(slicer.LayerMask & MaskOf(kHullLayer), 0u);
  std::set<std::string> tags;
  for (const auto& pepper : peppers) {
    const Node& node = pepper->GetNode();
    EXPECT_EQ(node.Layer(), kPepperLayer);
    EXPECT_TRUE(cutter->CompareObjTag(node.Tag())) << node.Tag();
    EXPECT_NE(node.Find<Collider>(), nullptr);
    tags.insert(node.Tag());
  }
  EXPECT_THAT(tags, ElementsAre("Sliceable_Green", "Sliceable_Purple", "Sliceable_Red", "Sliceable_Yellow"));
}

TEST_F(PepperNinjaTest, AFingerThatStrokesTheStarThroughAPepperCutsItAndTheHalvesFillTheBlender) {
  RunUntil([this] { return Flying() && Flying()->GetNode().Position().x > -1.5f; });
  const auto first = Flying();
  const Node& blade = cutter->GetNode();
  Vec2 finger = OnScreen(blade.Position());
  RunUntil([&] { return autoplay::TouchReaches(finger, game->GetNode()); });
  PointerRouter::Press(0, finger);
  RunFrames();
  for (int frame = 0; frame < 120 && first->GetNode().IsActiveInScene(); ++frame) {
    const Vec2 way = OnScreen(first->GetNode().Position()) - OnScreen(blade.Position());
    // Each frame the finger goes 35 percent of the remaining gap plus 6 pixels, so a gap of 100
    // gives 41. The fixed part keeps it closing in when the gap is small, and aiming anew each
    // frame follows the pepper's flight.
    finger += way * 0.35f + glm::normalize(way) * 6.0f;
    PointerRouter::Move(0, finger);
    RunFrames();
  }
  EXPECT_FALSE(first->GetNode().IsActiveInScene());
  EXPECT_TRUE(first->AlreadyCut);
  PointerRouter::Release(0, finger);

  const MeshRenderer& salsa = game->GetNode().FindDescendant("Salsa")->Get<MeshRenderer>();
  // The halves need time to reach the blender, so the blend's duration is counted from the first
  // change of weight. One of eight peppers then gives 0.25.
  RunUntil([&salsa] { return salsa.BlendWeight(0) > 0; });
  RunSeconds(PepperNinjaBlenderBehaviour::kBlendSeconds);
  EXPECT_FLOAT_EQ(salsa.BlendWeight(0), 0.25f);
  EXPECT_EQ(Count(), "1/8");
  EXPECT_FALSE(Flying());
  RunSeconds(PepperNinjaPepperBehaviour::kNextPepperDelay);
  EXPECT_TRUE(Flying());
}

}  // namespace
}  // namespace zestivo::pepper_ninja
