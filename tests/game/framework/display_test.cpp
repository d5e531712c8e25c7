/*
 * Feeds the display code fixed frame times through frameSeconds and checks the render scale, the
 * frame rate text and the camera picked for a screen. A slow device loses resolution, but not
 * below 0.75.
 */
#include "engine/core/screen.h"
#include "game/framework/display/diagnostics.h"
#include "game/framework/display/screen_ratio_fixer.h"
#include "tests/support/game/framework_test.h"

namespace zestivo {
namespace {

using DisplayTest = FrameworkTest;

TEST_F(DisplayTest, ASlowDeviceLowersTheResolutionForGoodButNotBelowTheFloor) {
  frameSeconds = 1.0 / 54;
  Boot();
  RunSeconds(1.6);
  EXPECT_NEAR(Screen::RenderScale(), 0.9f, 0.001f);

  // 20 frames a second push the scale down to the floor; 120 must not raise it again.
  for (const int frameRate : {20, 120}) {
    frameSeconds = 1.0 / frameRate;
    RunSeconds(20);
    FinishLevel();
    EXPECT_NEAR(Screen::RenderScale(), 0.75f, 0.001f) << frameRate;
  }
}

TEST_F(DisplayTest, TheResolutionStaysUntilASecondHasBeenMeasured) {
  Boot();
  // Restarts right after the boot, before a full second of frames has gone by.
  Game().RestartMiniGame();
  EXPECT_EQ(Screen::RenderScale(), 1);
}

TEST_F(DisplayTest, TheFrameRateDisplayDropsTheQualityOfASlowDevice) {
  frameSeconds = 0.05;
  const auto& display = Scene::AddNode("FPS").Add<FPSDisplay>();
  RunSeconds(7);
  EXPECT_EQ(display.FrameRateText(), "50.0 ms (20 fps)");
  // Seven seconds of slow frames are not yet enough, nine are.
  EXPECT_EQ(Screen::RenderScale(), 1);
  RunSeconds(2);
  EXPECT_LT(Screen::RenderScale(), 1);
}

TEST_F(DisplayTest, AnUnknownScreenGetsTheDefaultCamera) {
  EXPECT_EQ(ScreenRatioFixer::FamilyOf({2732, 2048}), IphoneAspectRatios::AllIpads);
  EXPECT_EQ(ScreenRatioFixer::FamilyOf({2400, 1080}), IphoneAspectRatios::Default);

  Node& node = Scene::AddNode("Camera");
  const auto& camera = node.Add<Camera>();
  node.Add<ScreenRatioFixer>({{{IphoneAspectRatios::AllIpads, kUp, 30}, {IphoneAspectRatios::Default, kBack, 50}}});
  // No frame has run since, so adding the fixer is what sets the camera that is already on the
  // node.
  EXPECT_EQ(node.Position(), kBack);
  EXPECT_EQ(camera.Lens.fieldOfView, 50);
}

}  // namespace
}  // namespace zestivo
