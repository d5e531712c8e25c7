/*
 * Drags, flings and taps a list that is longer than its view, and checks how far the content has
 * moved. Movement is fed in as separate touch steps, and frames are run after the release to let
 * the list slow down or settle. The offset grows as the content moves up.
 */
#include "engine/ui/scroll_view.h"
#include "tests/engine/ui/ui_test.h"

namespace zestivo {
namespace {

class UiScrollTest : public UiTest {
 protected:
  /// A view 800 high over content 3000 high: it scrolls 2200.
  ScrollViewParts list = AddScrollView(canvas, "List", {.size = {600, 800}});

  UiScrollTest() { list.content.Get<Widget>().Size.y = 3000; }

  // Moves in four steps, as a finger does, and leaves it down, so the caller has to release it.
  void DragBy(float up) {
    Press(kMiddle);
    for (int step = 1; step <= 4; ++step) Drag(kMiddle + Vec2(0, up * step / 4));
  }
};

TEST_F(UiScrollTest, ADragMovesTheContentOnceItPassesTheSlop) {
  EXPECT_EQ(list.view.Range(), Vec2(0, 2200));
  Press(kMiddle);
  Drag(kMiddle + Vec2(0, ScrollView::kSlop / 2));
  EXPECT_EQ(list.view.Offset(), Vec2(0));
  Drag(kMiddle + Vec2(0, 300));
  // Scrolling counts from where the finger was before it passed the slop, so the content does not
  // jump by the distance held back.
  EXPECT_NEAR(list.view.Offset().y, 300 - ScrollView::kSlop / 2, 0.01f);
  EXPECT_NEAR(ScreenRect(list.content).max.y, ScreenRect(list.view.GetNode()).max.y + list.view.Offset().y, 0.01f);
}

TEST_F(UiScrollTest, AFlingRunsOnSlowsDownAndStops) {
  DragBy(400);
  Release(kMiddle + Vec2(0, 400));
  const float letGo = list.view.Offset().y;
  const float speed = list.view.Velocity().y;
  // Without any speed at the release, the checks below would say nothing about a fling.
  ASSERT_GT(speed, 0);
  RunFrames(10);
  EXPECT_GT(list.view.Offset().y, letGo);
  EXPECT_LT(list.view.Velocity().y, speed);
  RunSeconds(6);
  EXPECT_EQ(list.view.Velocity(), Vec2(0));
  EXPECT_LE(list.view.Offset().y, 2200);
}

TEST_F(UiScrollTest, ItStopsAtBothEndsAndKeepsWithinAShrunkContent) {
  // Pulls downwards while the list is already at its start.
  DragBy(-500);
  Release(kMiddle - Vec2(0, 500));
  RunSeconds(1);
  EXPECT_EQ(list.view.Offset(), Vec2(0));

  list.view.SetOffset({0, 5000});
  EXPECT_EQ(list.view.Offset(), Vec2(0, 2200));
  // 1000 high leaves 200 to scroll in a view of 800, and 500 leaves nothing. The offset is brought
  // back within the range by the next frame.
  list.content.Get<Widget>().Size.y = 1000;
  RunFrames();
  EXPECT_EQ(list.view.Offset(), Vec2(0, 200));
  list.content.Get<Widget>().Size.y = 500;
  RunFrames();
  EXPECT_EQ(list.view.Offset(), Vec2(0));
}

TEST_F(UiScrollTest, AButtonOnTheContentIsClickedByATapButNotByADrag) {
  AddNotingButton(list.content, "row").GetNode().Get<Widget>().Anchors = Anchor::kTop;
  SetScreenPosition(list.content.Child(0), kMiddle);
  Tap(kMiddle);
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"row"});

  // The press lands on the button again, but once it becomes a drag the list takes it and no click
  // follows.
  DragBy(200);
  Release(kMiddle + Vec2(0, 200));
  EXPECT_TRUE(TakeEvents().empty());
  EXPECT_GT(list.view.Offset().y, 0);
}

}  // namespace
}  // namespace zestivo
