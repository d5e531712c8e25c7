/*
 * Opens a dropdown by touch and checks which option ends up selected and what is reported. The
 * fixture gathers the reported indices, which lets the tests tell a user's choice from a selection
 * made in code. Options are ordinary buttons, looked up by their text while the list is open.
 */
#include "engine/ui/dropdown.h"
#include "tests/engine/ui/ui_test.h"

namespace zestivo {
namespace {

class UiDropdownTest : public UiTest {
 protected:
  Dropdown& dropdown =
      AddDropdown(canvas, "Kind", {.size = {500, 100}}, {.options = {"Red", "Yellow", "Green"}, .selected = 1});
  std::vector<int> chosen;

  UiDropdownTest() {
    dropdown.Chosen.Connect(canvas, [this](int index) { chosen.push_back(index); });
  }

  void TapOn(std::string_view caption) {
    const Button* button = Button::FindPressable(caption);
    // Leaves this helper before the null pointer is used; the calling test itself runs on.
    ASSERT_NE(button, nullptr) << caption;
    Tap(*button->PressPoint());
  }
};

TEST_F(UiDropdownTest, ChoosingAnOptionClosesTheListAndReportsIt) {
  // Found by its node's name, since the caption shows the selected option.
  EXPECT_EQ(Button::FindPressable("Kind")->Caption(), "Yellow");
  Tap(kMiddle);
  ASSERT_TRUE(dropdown.IsOpen());
  TapOn("Green");
  EXPECT_FALSE(dropdown.IsOpen());
  EXPECT_THAT(chosen, testing::ElementsAre(2));
  EXPECT_EQ(dropdown.SelectedText(), "Green");
  // The list counts as closed at once, but its buttons are looked for only after a frame.
  RunFrames();
  EXPECT_EQ(Button::FindPressable("Red"), nullptr);
}

TEST_F(UiDropdownTest, TheListDrawsAboveOtherCanvasesAndATouchBesideItClosesIt) {
  // A canvas above the dropdown's, as the developer console is.
  AddNotingButton(AddCanvas(Scene::Root(), "Above", Dropdown::kListOrder - 1), "above")
      .GetNode()
      .Get<Widget>()
      .Anchors = Anchor::kBottom;
  Tap(kMiddle);
  ASSERT_TRUE(dropdown.IsOpen());
  EXPECT_NE(Button::FindPressable("Red"), nullptr);
  // Close to the top left corner, away from both the list and the other button.
  Tap({100, 1800});
  EXPECT_FALSE(dropdown.IsOpen());
  EXPECT_TRUE(chosen.empty());
  EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(UiDropdownTest, SelectingInCodeKeepsWithinTheOptionsAndReportsNothing) {
  // Beyond the last index, so it is held at 2.
  dropdown.Select(7);
  EXPECT_EQ(dropdown.SelectedText(), "Green");
  EXPECT_TRUE(dropdown.SelectText("Red"));
  // An unknown text returns false and leaves the selection at 0.
  EXPECT_FALSE(dropdown.SelectText("Blue"));
  EXPECT_EQ(dropdown.Selected(), 0);
  dropdown.SetOptions({});
  EXPECT_EQ(dropdown.SelectedText(), "");
  // With no options there is nothing to open.
  Tap(kMiddle);
  EXPECT_FALSE(dropdown.IsOpen());
  EXPECT_TRUE(chosen.empty());
}

}  // namespace
}  // namespace zestivo
