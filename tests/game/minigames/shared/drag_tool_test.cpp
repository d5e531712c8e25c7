/*
 * Checks the controllers that move a tool by drag, and the watcher that ends a painting step. The
 * tool tests share one rig in a booted host and raise the input's signals by hand, so no pointer
 * or collider takes part; they then read the model's transform and the haptics played. The watcher
 * tests need no host: they paint a texture to a chosen count and listen for the end.
 */
#include "engine/platform/haptics.h"
#include "game/framework/progress/game_data.h"
#include "game/minigames/shared/drag_tool/change_counter_behaviour.h"
#include "game/minigames/shared/drag_tool/cotton_pepper_controller.h"
#include "game/minigames/shared/drag_tool/injector_controller.h"
#include "game/minigames/shared/drag_tool/ketchup_controller.h"
#include "game/minigames/shared/drag_tool/torch_blower_controller.h"
#include "tests/support/game/framework_test.h"

namespace zestivo {
namespace {

using testing::ElementsAre;

class DragToolTest : public FrameworkTest {
 protected:
  DragToolTest() {
    Boot();
    RunSeconds(1);
    // Connected after a second of running, so haptics of the boot do not enter the list.
    Haptics::Get().Played.Connect([this](const HapticEffect& effect) { played.push_back(effect.kind); });
  }

  void Drag(Vec2 delta) { input.OnDrag.Raise({.delta = delta}); }

  // Members are built in the order of declaration and before the constructor's body boots the
  // host. The root must stay first, and the rig must follow the input and the model it refers to.
  Node& root = Scene::AddNode("Game");
  Node& model = root.AddChild("Model");
  Node& tilted = model.AddChild("Tilted", {.euler = {0, 0, 25}});
  DragToolInput& input = root.Add<DragToolInput>();
  DragToolRig rig{.inputManager = input, .targetPosWithoutLerp = root.AddChild("Target"), .model = model};
  std::vector<HapticKind> played;
};

TEST_F(DragToolTest, ItWaitsForADragThenEasesToATargetThatEachBoundStopsAlone) {
  auto& tool = root.Add<CottonPepperController>({.rig = rig});
  RunFrames();
  // A press without a drag must not start the tool, so half a second later there is still no
  // haptic.
  input.OnSelected.Raise();
  RunSeconds(0.5);
  EXPECT_THAT(played, testing::IsEmpty());

  Drag({150, 40});
  RunFrames();
  // The target stops at -1 in x while z still gets its full -0.4 from the 40 pixels, so one bound
  // does not cut the other axis. In its first frame the model covers 1.86 percent of the way.
  EXPECT_THAT(model.Position(), IsNear(Vec3(-1, 0, -0.4f) * 0.0186f, 0.001f));
  RunSeconds(0.2);
  EXPECT_EQ(played.size(), 1);

  // After Dispose a drag no longer shifts the target and no further haptic comes, yet the model
  // still eases to where the target was left.
  tool.Dispose();
  Drag({-100, 0});
  RunSeconds(2);
  EXPECT_THAT(model.Position(), IsNear(Vec3(-1, 0, -0.4f), 0.001f));
  EXPECT_EQ(played.size(), 1);
}

TEST_F(DragToolTest, TheInjectorMovesInItsParentsSpace) {
  // With the parent turned by 90 degrees, local and world axes differ, so a controller that moved
  // the model in world space would miss the expected local position.
  root.SetLocalEuler({0, 90, 0});
  root.Add<InjectorController>(rig);
  RunFrames();
  Drag({50, 20});
  RunSeconds(2);
  EXPECT_THAT(model.LocalPosition(), IsNear(Vec3(0.2f, 0, -0.5f), 0.001f));
}

TEST_F(DragToolTest, TheKetchupSquirtsWhileHeldPulsesSoftThenHeavyAndTiltsMoreOnOneSide) {
  auto& ketchup = model.Add<ParticleEmitter>();
  root.Add<KetchupController>({.rig = rig, .parent = tilted, .ketchupParticle = ketchup});
  RunFrames();
  Drag({50, 0});
  for (int press = 0; press < 3; ++press) {
    // The pause lets the previous haptic end before the next press plays its own, and gives the
    // emitter time to show that release has stopped it.
    RunSeconds(0.3);
    EXPECT_EQ(ketchup.Options.rate, 0);
    input.OnSelected.Raise();
    RunFrames();
    EXPECT_EQ(ketchup.Options.rate, 500);
    input.OnReleased.Raise();
  }
  EXPECT_THAT(played, ElementsAre(HapticKind::SoftImpact, HapticKind::HeavyImpact, HapticKind::SoftImpact));
  // The drags add up to 50 pixels across here and to -50 after the next one. The yaw is 355, that
  // is -5 degrees, for the first and 7.5 for the second, so the sides tilt by different amounts.
  EXPECT_NEAR(tilted.Euler().y, 355, 0.01f);

  Drag({-100, -100});
  RunFrames();
  // The 25 degrees of roll are those the node started with; the tilt has to leave them alone.
  EXPECT_THAT(tilted.Euler(), IsNear(Vec3(15, 7.5f, 25), 0.01f));
}

TEST_F(DragToolTest, TheFirePatternRespectsTheVibrationSwitch) {
  root.Add<TorchBlowerController>({.rig = rig, .vibrator = root.Add<FireVibrator>(), .spray = tilted});
  RunFrames();
  input.OnSelected.Raise();
  Drag({1, 0});
  RunSeconds(0.5);
  EXPECT_EQ(played.size(), 2);

  // The tool is still pressed, so the pattern would go on. Switching vibration off must silence it
  // in the middle of a press.
  GameData::Vibration.Set(false);
  RunSeconds(1);
  EXPECT_EQ(played.size(), 2);
}

using PaintWatcherTest = EngineTest;

TEST_F(PaintWatcherTest, ItEndsOnceAtTheFirstCountBeyondItsTargetThatIsNotZero) {
  struct Case {
    Trend trend;
    std::vector<int> countsBefore;
    int endingCount;
  };
  // The target of 50 is itself an ending count, so 49 rising and 51 falling must not end it. The
  // zeros in the descending case lie below 50 and must not end it either.
  for (const Case& test : {Case{Trend::Ascending, {0, 20, 49}, 50}, Case{Trend::Descending, {0, 90, 51, 0}, 50}}) {
    const auto texture = std::make_shared<Texture>(Bitmap(10, 10));
    Node& node = Scene::AddNode("Watcher");
    auto& watcher = node.Add<ChangeCounterBehaviour>(
        {.counter = node.Add<ChangeCounter>({.texture = texture}), .paintValue = 50, .trend = test.trend});
    int ends = 0;
    watcher.OnPaintEnd.Connect([&] { ++ends; });
    const auto show = [&](int count) {
      std::vector<Rgba8>& pixels = texture->EditPixels().pixels;
      // Of the 100 pixels the first count become black and the rest white, so each call sets the
      // count afresh and it can fall as well as rise.
      for (int i = 0; i < std::ssize(pixels); ++i) pixels[i] = i < count ? kBlack : kWhite;
      RunFrames(2);
    };

    for (const int count : test.countsBefore) show(count);
    EXPECT_EQ(ends, 0);
    show(test.endingCount);
    // Setting it to run again at a count that already ended it must not raise a second end. A
    // direct HandlePaintEnd does raise one.
    watcher.SetRun(true);
    RunFrames(2);
    EXPECT_EQ(ends, 1);
    watcher.HandlePaintEnd();
    EXPECT_EQ(ends, 2);
  }
}

}  // namespace
}  // namespace zestivo
