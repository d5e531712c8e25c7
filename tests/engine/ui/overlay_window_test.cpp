/*
 * Touches an overlay window in the middle of the screen and checks that it takes its own touches,
 * stays on the screen and reports being closed. The same finger movements are used as for any
 * other widget.
 */
#include "engine/ui/overlay_window.h"
#include "tests/engine/ui/ui_test.h"

namespace zestivo {
namespace {

class UiOverlayWindowTest : public UiTest {
 protected:
  OverlayWindow& window = AddOverlayWindow(canvas, "Monitor", {.size = {600, 400}}, {.title = "Events"});
};

TEST_F(UiOverlayWindowTest, ItTakesTheTouchesThatLandOnItAndNoneOther) {
  AddTouchSurface(Scene::AddNode("Game")).Pressed.Connect(canvas, [&](const PointerEvent&) {
    events.push_back("game");
  });
  Tap(kMiddle);
  EXPECT_TRUE(TakeEvents().empty());
  // The window covers x 240 to 840 and y 760 to 1160, so this point belongs to the surface behind
  // it.
  Tap({100, 100});
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"game"});
}

TEST_F(UiOverlayWindowTest, ADragMovesItButNotOffTheScreen) {
  Press(kMiddle);
  Drag(kMiddle + Vec2(100, 50));
  EXPECT_EQ(ScreenPosition(window.GetNode()), kMiddle + Vec2(100, 50));
  Drag(kMiddle + Vec2(2000, -3000));
  Release(kMiddle + Vec2(2000, -3000));
  // The finger is far outside the screen, but the window stops with its right and lower edges at
  // the screen's.
  EXPECT_THAT(ScreenRect(window.GetNode()), IsRect(Vec2(1080 - 600, 0), Vec2(1080, 400)));
}

TEST_F(UiOverlayWindowTest, ItsCloseButtonHidesItUntilItIsOpenedAgain) {
  int closed = 0;
  window.Closed.Connect(canvas, [&] { ++closed; });
  Tap(*Button::FindPressable("Close")->PressPoint());
  EXPECT_FALSE(window.IsOpen());
  EXPECT_EQ(closed, 1);
  // Closing a closed window does not report again.
  window.Close();
  EXPECT_EQ(closed, 1);
  window.Open();
  EXPECT_NE(Button::FindPressable("Close"), nullptr);
}

}  // namespace
}  // namespace zestivo
