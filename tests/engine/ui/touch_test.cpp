/*
 * Sends touches through the router to buttons, surfaces and a slider and checks who receives them,
 * in which order and with which events. Listeners append names to the fixture's event list; tests
 * that check in stages empty it with TakeEvents, so that no stage sees the events of the one
 * before. Whether a button is in reach is asked in two ways, by a tap and by
 * Button::FindPressable, and the two have to agree.
 */
#include "tests/engine/ui/ui_test.h"

namespace zestivo {
namespace {

using testing::ElementsAre;
using UiTouchTest = UiTest;

TEST_F(UiTouchTest, HigherOrdersThenLaterSiblingsAreTouchedFirst) {
  Node& raised = AddCanvas(canvas, "Raised", 50);
  AddNotingButton(raised, "raised");
  Button& first = AddNotingButton(AddCanvas(canvas, "Switch"), "first");
  Button& second = AddNotingButton(canvas, "second");
  AddImage(canvas, "Decoration", {.anchor = Anchor::kFill});
  AddTouchSurface(Scene::AddNode("Level")).Clicked.Connect(canvas, [&] { events.push_back("level"); });

  // The node that just answered is switched off, so the next tap reaches the one below. The canvas
  // is still active at the fourth tap, which shows that Decoration, its last child, lets touches
  // pass.
  for (Node* top : {&raised, &second.GetNode(), &first.GetNode(), &canvas}) {
    Tap(kMiddle);
    top->SetActive(false);
  }
  EXPECT_THAT(events, ElementsAre("raised", "second", "first", "level"));
}

TEST_F(UiTouchTest, AButtonOutOfReachIsNeitherClickedNorListed) {
  struct Case {
    const char* name;
    std::function<void(Node& panel, Button&)> spoil;
    bool letsTouchThrough;
  };
  const Case cases[] = {
      {"not interactable", [](Node&, Button& button) { button.Interactable = false; }, false},
      {"disabled", [](Node&, Button& button) { button.SetEnabled(false); }, false},
      {"covered",
       [](Node& panel, Button&) {
         // Centred on the panel at x 540 + 300 = 840, the cover spans 390 to 1290 and so lies over
         // the button at 540.
         AddWidget(panel, "", {.size = {900, 300}, .touchable = true});
       },
       false},
      {"locked by a fader", [](Node& panel, Button&) { panel.Add<Fader>({.interactable = false}); }, false},
      {"unblocked by a fader", [](Node& panel, Button&) { panel.Add<Fader>({.blocksTouches = false}); }, true},
      {"canvas off", [](Node& panel, Button&) { panel.Add<Canvas>().SetEnabled(false); }, true},
      {"scaled to nothing", [](Node& panel, Button&) { panel.SetLocalScale(0); }, true},
      {"clipped", [](Node& panel, Button&) { panel.Get<Widget>().Clips = true; }, true},
  };
  // Made before the panels, so that it lies below them and hears a tap that they let through.
  AddNotingButton(canvas, "behind");
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Node& panel = AddWidget(canvas, "Panel", {.position = {300, 0}, .size = {100, 100}});
    Button& button = AddNotingButton(panel, "front");
    // The button now sits outside its own panel, which is 100 wide and centred 300 further right.
    // Clipping the panel therefore hides it whole.
    SetScreenPosition(button.GetNode(), kMiddle);
    ASSERT_EQ(Button::FindPressable("front"), &button);

    test.spoil(panel, button);
    Tap(kMiddle);
    EXPECT_EQ(Button::FindPressable("front"), nullptr);
    // The flag serves as the count: one "behind" for true, none for false.
    EXPECT_EQ(TakeEvents(), std::vector<std::string>(test.letsTouchThrough, "behind"));
    panel.SetActive(false);
  }
}

TEST_F(UiTouchTest, AHalfCoveredButtonIsFoundByItsCaptionAndPressedWhereItShows) {
  Button& button = AddNotingButton(canvas, "next");
  AddLabel(button.GetNode(), "Caption", {}, "Next Level");
  // Covers x from -110 to 30 around the middle, which leaves the button showing from 30 to 100. A
  // tap at the middle would hit the cover.
  AddWidget(canvas, "Cover", {.position = {-40, 0}, .size = {140, 200}, .touchable = true});

  ASSERT_EQ(Button::FindPressable("Next Level"), &button);
  Tap(button.PressPoint().value());
  EXPECT_THAT(events, ElementsAre("next"));
}

TEST_F(UiTouchTest, AButtonAlwaysComesUpAndClicksOnlyForAWholeTap) {
  Button& button = AddNotingButton(canvas, "click");
  button.PressedChanged.Connect([&](bool pressed) { events.push_back(pressed ? "down" : "up"); });

  Press(kMiddle);
  Drag({0, 0});
  Drag(kMiddle);
  Release(kMiddle);
  EXPECT_THAT(TakeEvents(), ElementsAre("down", "up", "down", "up", "click"));

  Press(kMiddle);
  Release({0, 0});
  EXPECT_THAT(TakeEvents(), ElementsAre("down", "up"));

  // Switched off and on while held, the button comes up, and the later release is no click.
  Press(kMiddle);
  button.GetNode().SetActive(false);
  button.GetNode().SetActive(true);
  Release(kMiddle);
  EXPECT_THAT(TakeEvents(), ElementsAre("down", "up"));

  Press(kMiddle, 0);
  Press(kMiddle, 1);
  Release(kMiddle, 0);
  Release(kMiddle, 1);
  EXPECT_THAT(TakeEvents(), ElementsAre("down", "up", "click"));
}

TEST_F(UiTouchTest, ADisabledSurfaceFinishesItsTouchAndLetsTheNextOneThrough) {
  AddNotingButton(canvas, "behind");
  TouchSurface& surface = AddTouchSurface(canvas);
  surface.Pressed.Connect(surface, [&] { events.push_back("pressed"); });
  surface.Dragged.Connect(surface, [&] { events.push_back("dragged"); });
  surface.Released.Connect(surface, [&] { events.push_back("released"); });

  // A touch stays with the surface that took its press, even one disabled since. The tap
  // afterwards is a new touch and goes to the button behind.
  Press({10, 10});
  surface.SetEnabled(false);
  Drag({50, 10});
  Release({50, 10});
  Tap(kMiddle);
  EXPECT_THAT(events, ElementsAre("pressed", "dragged", "released", "behind"));
}

TEST_F(UiTouchTest, ASliderFollowsTheFingerWithinItsRange) {
  Image& bar = AddImage(canvas, "Bar", {.size = {400, 60}});
  Widget& handle = AddWidget(bar.GetNode(), "Handle", {.size = {60, 60}}).Get<Widget>();
  Slider& slider = bar.GetNode().Add<Slider>({.max = 4, .wholeNumbers = true, .fill = bar, .handle = handle});
  std::vector<float> values;
  slider.ValueChanged.Connect([&](float value) { values.push_back(value); });

  // Both positions round to 3 on the 400 wide bar: 290 / 400 * 4 = 2.9 and 310 / 400 * 4 = 3.1. So
  // the value changes once, and fill and handle show the rounded value: 3 / 4, and 300 - 200 = 100
  // right of the middle.
  Press(kMiddle + Vec2(90, 0));
  Drag(kMiddle + Vec2(110, 0));
  EXPECT_EQ(bar.FillAmount(), 0.75f);
  EXPECT_EQ(ScreenPosition(handle.GetNode()), kMiddle + Vec2(100, 0));
  Drag({0, 0});
  slider.SetValue(99);
  EXPECT_THAT(values, ElementsAre(3, 0, 4));
}

}  // namespace
}  // namespace zestivo
