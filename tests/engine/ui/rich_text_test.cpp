/*
 * Parses small pieces of markup into styled runs and measures labels built from them. Parsing is
 * compared run by run; widths are only compared with each other, since they depend on the font,
 * while heights follow from the lettering size and can be given exactly.
 */
#include "engine/ui/rich_label.h"
#include "tests/engine/ui/ui_test.h"

namespace zestivo {
namespace {

using UiRichTextTest = UiTest;

TEST_F(UiRichTextTest, MarkupGivesRunsAndLeavesWhatItDoesNotKnowAsText) {
  struct Case {
    const char* markup;
    std::vector<TextRun> runs;
  };
  // A run holds its text, then whether it is bold and small. Unknown tags and incomplete entities
  // stay as text, closing tags without an opening one vanish, and an unclosed tag holds to the
  // end. An escaped tag becomes text and is not read as a tag again.
  const Case cases[] = {
      {"plain", {{"plain"}}},
      {"a <b>bold</b> b", {{"a "}, {"bold", true}, {" b"}}},
      {"<b>x<small>y</small></b>z", {{"x", true}, {"y", true, true}, {"z"}}},
      {"<i>x</i> 1 < 2 &amp;&lt;b&gt;", {{"<i>x</i> 1 < 2 &<b>"}}},
      {"</b></small>free<b>open", {{"free"}, {"open", true}}},
      {"&amp &unknown;", {{"&amp &unknown;"}}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(ParseMarkup(test.markup), test.runs) << test.markup;
  }
  for (const char* text : {"<b>not bold</b>", "&lt; & >", "plain"}) {
    // Escaped text must come back as one plain run, whatever it contains.
    EXPECT_EQ(ParseMarkup(EscapeMarkup(text)), std::vector<TextRun>{{text}}) << text;
  }
}

TEST_F(UiRichTextTest, BoldRunsAreWiderSmallRunsSmallerAndWrappingBreaksBetweenWords) {
  const TextStyle style{.size = 60, .outline = 0, .weight = 0};
  const auto width = [&](std::string markup) {
    return AddRichLabel(canvas, "Text", {}, std::move(markup), style).Measure(0).x;
  };
  EXPECT_GT(width("<b>pepper</b>"), width("pepper"));
  EXPECT_LT(width("<small>pepper</small>"), width("pepper"));

  RichLabel& label = AddRichLabel(canvas, "Wrapped", {}, "hot <b>red</b> pepper", {.size = 60, .wrap = true});
  // A width of 0 sets no limit, so this is the length on a single line, and 70% of it forces a
  // break.
  const Vec2 line = label.Measure(0);
  const Vec2 wrapped = label.Measure(line.x * 0.7f);
  EXPECT_GT(wrapped.y, line.y);
  EXPECT_LE(wrapped.x, line.x * 0.7f);
  EXPECT_EQ(label.PlainText(), "hot red pepper");
}

TEST_F(UiRichTextTest, ALineIsAsTallAsItsLargestLettering) {
  const TextStyle style{.size = 100, .outline = 0, .weight = 0, .lineHeight = 1.2f};
  const auto height = [&](std::string markup) {
    return AddRichLabel(canvas, "Text", {}, std::move(markup), style).Measure(0).y;
  };
  // Each line but the last counts 1.2 times its lettering, the last just its size: 120 + 100.
  // Small lettering is 72 here and shortens a line only if nothing larger stands in it.
  EXPECT_FLOAT_EQ(height("hot\npepper"), 220);
  EXPECT_FLOAT_EQ(height("hot <small>red</small>\npepper"), 220);
  EXPECT_FLOAT_EQ(height("<b>hot</b>\n<small>red</small>\n<small>pepper</small>"), 120 + 72 * 1.2f + 72);
}

}  // namespace
}  // namespace zestivo
