#include "tools/console/overlays/debug_overlays.h"

#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "engine/ui/touch_surface.h"
#include "sdk/core/quorvel_runtime.h"
#include "tests/tools/console/pointer_test.h"

namespace zestivo::console {
namespace {

/// The kit's frame events, and the debugging commands with their overlays.
class DebugOverlaysTest : public PointerTest {
 protected:
  DebugOverlaysTest() {
    sdk::QuorvelRuntime::Initialize();
    DebugOverlays::Install();
  }
  /// The commands' switches outlive the scene.
  ~DebugOverlaysTest() override {
    if (Debugging::IsTimeScaleShown()) Debugging::TimeScale();
    if (Debugging::IsFpsCounterShown()) Debugging::ToggleFPSCounter();
  }

  /// The text of a box on the screen, or nothing while the box is not there.
  static std::optional<std::string> Readout(std::string_view drawer) {
    const Node* node = Scene::Root().FindDescendant(fmt::format("~OnGUIDrawer#{}", drawer));
    if (!node || !node->IsActive()) return std::nullopt;
    return node->FindInTree<Label>()->Text();
  }
};

TEST_F(DebugOverlaysTest, EachCommandSwitchesItsBoxOnOrOff) {
  for (const auto& [toggle, drawer] :
       {std::pair{&Debugging::TimeScale, "TimeScaleDrawer"}, std::pair{&Debugging::ToggleFPSCounter, "FPS Counter"}}) {
    SCOPED_TRACE(drawer);
    toggle();
    RunFrames();
    EXPECT_TRUE(Readout(drawer));
    toggle();
    RunFrames();
    EXPECT_FALSE(Readout(drawer));
    toggle();
    RunFrames();
    EXPECT_TRUE(Readout(drawer));
  }
}

TEST_F(DebugOverlaysTest, TheTimeScaleBoxShowsTheScale) {
  Debugging::TimeScale();
  Time::SetScale(0.5f);
  RunFrames();
  EXPECT_EQ(Readout("TimeScaleDrawer"), "0.5");
}

// The rate is real time's, so that a stopped game still shows how fast it draws.
TEST_F(DebugOverlaysTest, TheFrameRateHoldsAtAnyTimeScale) {
  Debugging::ToggleFPSCounter();
  RunFrames(5);
  EXPECT_EQ(Readout("FPS Counter"), "0.0");
  for (const float scale : {1.0f, 0.0f, 0.25f}) {
    SCOPED_TRACE(scale);
    Time::SetScale(scale);
    frameSeconds = 1.0 / 30;
    RunFrames(20);
    EXPECT_EQ(Readout("FPS Counter"), "30.0");
    EXPECT_NEAR(DebugOverlays::FpsSampler().Average(), 30, 0.01);
  }
}

TEST_F(DebugOverlaysTest, ADrawerNameIsTakenOnce) {
  Debugging::OnGUIDrawer first("Name");
  Debugging::OnGUIDrawer second("Name");
  EXPECT_TRUE(first.IsLive());
  EXPECT_FALSE(second.IsLive());
  EXPECT_TRUE(WasLogged("OnGuiDrawer already Instantiated! Name"));
  second.Destroy();
  EXPECT_TRUE(first.IsLive());
  first.Destroy();
  RunFrames();
  EXPECT_FALSE(Scene::Root().FindDescendant("~OnGUIDrawer#Name"));
  EXPECT_TRUE(Debugging::OnGUIDrawer("Name").IsLive());
}

}  // namespace
}  // namespace zestivo::console
