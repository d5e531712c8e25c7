/*
 * Checks that a camera's conversions between world and screen agree with its matrices and with
 * each other, and how windows of unusual shapes are letterboxed. Both tests change the shape of
 * the one shared screen.
 */
#include "engine/render/camera.h"

#include "engine/core/screen.h"
#include "engine/platform/letterbox.h"
#include "tests/support/engine_test.h"

namespace zestivo {
namespace {

class CameraTest : public EngineTest {
 protected:
  // The screen's shape outlasts a test, so 9:16 is put back for the next one.
  ~CameraTest() override { Screen::FitTo(9, 16); }
};

TEST_F(CameraTest, ScreenPointsAgreeWithTheMatricesAndATallerScreenKeepsTheWidth) {
  constexpr Vec3 kPoint{1, 0.5f, 2};
  for (const bool orthographic : {false, true}) {
    const Camera& camera = Scene::AddNode("Eye", {.position = {2, 6, -8}, .euler = {30, -10, 5}})
                               .Add<Camera>({.orthographic = orthographic});
    Screen::FitTo(9, 16);
    const float usualX = camera.WorldToScreen(kPoint).x;
    Screen::FitTo(9, 21);
    const Vec3 screen = camera.WorldToScreen(kPoint);
    const Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(kPoint, 1);
    const Ray ray = camera.ScreenRay(screen);

    EXPECT_NEAR(screen.x, usualX, 0.01f);
    // Dividing by w gives -1 to 1; halving and adding a half gives 0 to 1, a share of the screen's
    // size.
    EXPECT_THAT((Vec2(clip) / clip.w * 0.5f + 0.5f) * Screen::Size(), IsNear(Vec2(screen), 0.01f));
    EXPECT_THAT(camera.ScreenToWorld(screen), IsNear(kPoint, 1e-4f));
    EXPECT_THAT(ray.At(glm::distance(ray.origin, kPoint)), IsNear(kPoint, 1e-3f));
  }
}

TEST_F(CameraTest, OnlyWindowsBeyondTheSupportedShapesGetBars) {
  const struct {
    glm::ivec2 window, origin, size;
  } cases[] = {{{540, 960}, {0, 0}, {540, 960}},
               {{1437, 2999}, {0, 0}, {1437, 2999}},
               {{1000, 960}, {230, 0}, {540, 960}},
               {{360, 1000}, {0, 80}, {360, 840}}};
  // Shapes from 9:16 to 9:21 fill the window. At 1000 by 960 the width is cut to 960 * 9 / 16 =
  // 540, with bars of (1000 - 540) / 2 = 230; at 360 by 1000 the height is cut to 360 * 21 / 9 =
  // 840, with bars of 80.
  for (const auto& [window, origin, size] : cases) {
    Screen::FitTo(window.x, window.y);
    const Letterbox box = Letterbox::In(window);
    EXPECT_EQ(box.origin, origin);
    EXPECT_EQ(box.size, size);
    EXPECT_THAT(box.ToScreen(origin + size), IsNear(Screen::Size(), 0.01f));
  }
}

}  // namespace
}  // namespace zestivo
