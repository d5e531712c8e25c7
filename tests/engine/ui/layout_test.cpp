/*
 * Checks where anchored widgets land on a logical screen 1080 wide, with y counted upwards from
 * the bottom. Expected rectangles are written out from anchor, position, size and pivot, also
 * below turned and scaled groups and on two screen shapes.
 */
#include "tests/engine/ui/ui_test.h"

namespace zestivo {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchorsFollowTheShapeOfTheScreen) {
  Node& corner = AddWidget(canvas, "", {.anchor = Anchor::kTopRight, .position = {-100, -50}, .size = {80, 40}});
  // On an axis where the anchor stretches, the size is added to the parent's: 1080 - 80 leaves
  // 1000, from 40 to 1040.
  Node& strip = AddWidget(canvas, "", {.anchor = Anchor::kBottomStrip, .size = {-80, 130}, .pivot = {0.5f, 0}});
  Node& inset = AddWidget(canvas, "", {.anchor = Anchor::kFill, .size = {-200, -400}});
  Node& nested = AddWidget(inset, "", {.anchor = Anchor::kTopLeft, .size = {10, 10}, .pivot = {0, 1}});

  for (const float height : {1920.0f, 2520.0f}) {
    // The width stays 1080 units for 540 pixels, so only the height changes, to 1920 and then
    // 2520.
    Screen::FitTo(540, height / 2);
    EXPECT_THAT(ScreenRect(corner), IsRect(Vec2(940, height - 70), Vec2(1020, height - 30)));
    EXPECT_THAT(ScreenRect(strip), IsRect(Vec2(40, 0), Vec2(1040, 130)));
    EXPECT_THAT(ScreenRect(inset), IsRect(Vec2(100, 200), Vec2(980, height - 200)));
    EXPECT_THAT(ScreenRect(nested), IsRect(Vec2(100, height - 210), Vec2(110, height - 200)));
  }
}

TEST_F(LayoutTest, GroupsTransformTheirChildrenAndPassTheRectangleOn) {
  // The group has no rectangle of its own, so the child's right anchor is 540 from the middle of
  // the canvas. Turned by 90 degrees and halved, that is 270 upwards, and with the group's 100 the
  // centre lies at y 960 + 370 = 1330. The child's 200 by 100 becomes 50 wide and 100 high.
  Node& group = canvas.AddChild("Group", {.position = {0, 100, 0}, .euler = {0, 0, 90}, .scale = Vec3(0.5f)});
  Node& child = AddWidget(group, "", {.anchor = Anchor::kRight, .size = {200, 100}});
  EXPECT_THAT(ScreenRect(child), IsRect(Vec2(515, 1280), Vec2(565, 1380)));
  EXPECT_THAT(ScreenToLocal(child, {540, 1380}), IsNear(Vec2(100, 0), 0.01f));

  SetScreenPosition(child, {30, 70});
  EXPECT_THAT(ScreenPosition(child), IsNear(Vec2(30, 70), 0.01f));

  const Vec3 before = child.LocalPosition();
  group.SetLocalScale(0);
  SetScreenPosition(child, {1, 2});
  // Nothing can be converted back through a scale of zero, so the position is left as it was.
  EXPECT_EQ(child.LocalPosition(), before);
}

TEST_F(LayoutTest, AnOutermostCanvasIgnoresWhereItHangsInTheWorld) {
  Node& stage = Scene::AddNode("Stage", {.position = {5, 6, 7}, .scale = Vec3(3), .active = false});
  EXPECT_THAT(ScreenRect(AddTouchSurface(stage).GetNode()), IsRect(Vec2(0, 0), Vec2(1080, 1920)));
}

}  // namespace
}  // namespace zestivo
