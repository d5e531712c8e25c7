/*
 * Arranges rows and columns and compares the resulting rectangles with sums worked out by hand.
 * The first two tests arrange directly; the nested one lets frames do it, because there an inner
 * size has to be known before the outer one can be. Rich text takes part as a child whose height
 * depends on the width it is given.
 */
#include "engine/ui/linear_layout.h"
#include "engine/ui/rich_label.h"
#include "tests/engine/ui/ui_test.h"

namespace zestivo {
namespace {

using UiLinearLayoutTest = UiTest;

TEST_F(UiLinearLayoutTest, AColumnStacksItsChildrenWithinItsPaddingAndFitsTheirHeight) {
  LinearLayout& column =
      AddLinearLayout(canvas, "Column", {.anchor = Anchor::kTop, .size = {600, 0}, .pivot = {0.5f, 1}},
                      {.spacing = 10, .padding = {20, 30, 40, 50}});
  AddWidget(column.GetNode(), "A", {.size = {0, 100}});
  // Takes neither height nor spacing, yet keeps its index, so the text is child 2.
  AddWidget(column.GetNode(), "Hidden", {.size = {0, 500}, .active = false});
  AddLabel(column.GetNode(), "Text", {}, "Two\nlines", {.size = 50, .lineHeight = 1});
  column.Arrange();

  // The column hangs from the top of the screen, x from -300 to 300 about the middle.
  EXPECT_THAT(ScreenRect(column.GetNode().Child(0)), IsRect(Vec2(540 - 280, 1920 - 140), Vec2(540 + 270, 1920 - 40)));
  EXPECT_THAT(ScreenRect(column.GetNode().Child(2)), IsRect(Vec2(540 - 280, 1920 - 250), Vec2(540 + 270, 1920 - 150)));
  EXPECT_FLOAT_EQ(LocalRect(column.GetNode()).Size().y, 40 + 100 + 10 + 100 + 50);
}

TEST_F(UiLinearLayoutTest, ARowGivesFillersWhatIsLeftAndAlignsWhatDoesNotStretch) {
  LinearLayout& row =
      AddLinearLayout(canvas, "Row", {.size = {1000, 200}},
                      {.axis = Axis::Horizontal, .spacing = 20, .stretch = false, .align = 1, .fit = false});
  AddWidget(row.GetNode(), "Fixed", {.size = {200, 80}});
  // Without settings a filler has weight 1, so the two share the rest as 1 to 3.
  AddWidget(row.GetNode(), "One", {}).Add<LayoutFill>();
  AddWidget(row.GetNode(), "Three", {}).Add<LayoutFill>({.weight = 3});
  row.Arrange();

  // 1000 - 200 - 2 * 20 leaves 760, shared 190 and 570.
  EXPECT_THAT(ScreenRect(row.GetNode().Child(0)), IsRect(Vec2(40, 1060 - 80), Vec2(240, 1060)));
  EXPECT_FLOAT_EQ(ScreenRect(row.GetNode().Child(1)).min.x, 260);
  EXPECT_FLOAT_EQ(ScreenRect(row.GetNode().Child(1)).Size().x, 190);
  EXPECT_FLOAT_EQ(ScreenRect(row.GetNode().Child(2)).Size().x, 570);
  EXPECT_FLOAT_EQ(LocalRect(row.GetNode()).Size().x, 1000);
}

TEST_F(UiLinearLayoutTest, NestedLayoutsFitInnerFirstAndWrappedTextTakesItsLines) {
  LinearLayout& column = AddLinearLayout(canvas, "Column", {.anchor = Anchor::kTopStrip, .pivot = {0.5f, 1}});
  // Fitting across gives the row the height of its tallest child, here 300.
  LinearLayout& row = AddLinearLayout(column.GetNode(), "Row", {}, {.axis = Axis::Horizontal, .fitAcross = true});
  AddWidget(row.GetNode(), "Tall", {.size = {100, 300}});
  const TextStyle wrapped{.size = 60, .wrap = true, .lineHeight = 1};
  AddRichLabel(column.GetNode(), "Prose", {}, "a <b>few</b> words that need more than one line of the screen", wrapped);
  RunFrames(2);

  EXPECT_FLOAT_EQ(LocalRect(row.GetNode()).Size().y, 300);
  const float prose = LocalRect(column.GetNode().Child(1)).Size().y;
  // At least two lines of 60. The exact number depends on the font, so the column is checked
  // against the measured height.
  EXPECT_GE(prose, 120);
  EXPECT_FLOAT_EQ(LocalRect(column.GetNode()).Size().y, 300 + prose);
}

}  // namespace
}  // namespace zestivo
