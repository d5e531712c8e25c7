/*
 * Lays out short texts and checks wrapping, shrinking, alignment, kerning and the decoding of
 * broken UTF-8. Expected widths are measured through WidthOf instead of being written down. They
 * are taken at the default size, 64, and scaled from there.
 */
#include <gtest/gtest.h>

#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"

namespace zestivo {
namespace {

float WidthOf(std::string_view text) { return LayOutText(text, {}, {}).extent.x; }

std::vector<int> LettersPerLine(const TextLayout& layout) {
  // Y grows upwards, so descending order puts the first line first. Letters share a line when
  // their origins have exactly the same y.
  std::map<float, int, std::greater<>> lines;
  for (const TextLayout::Letter& letter : layout.letters) ++lines[letter.origin.y];
  std::vector<int> counts;
  for (const auto& line : lines) counts.push_back(line.second);
  return counts;
}

TEST(TextTest, WrapsAtBlanksThenInsideWords) {
  const struct {
    const char* text;
    const char* widthOf;
    std::vector<int> lettersPerLine;
  } cases[] = {
      {"oo oo oo", "oo oo", {4, 2}},     {"oo   oo", "oo", {2, 2}}, {"o\noo o", "oooooo", {1, 3}},
      {"o ooooo", "ooo", {1, 3, 2}},     {"oo-oo", "oo-o", {3, 2}}, {"WW", "i", {1, 1}},
      {"辣椒辣椒辣", "辣椒", {2, 2, 1}},
  };
  for (const auto& test : cases) {
    // The one unit of slack keeps rounding from breaking a line that just fits. Blanks make no
    // letters: "oo oo oo" in a column as wide as "oo oo" gives 4 and 2.
    const Rect column{{0, 0}, {WidthOf(test.widthOf) + 1, 0}};
    const TextLayout layout = LayOutText(test.text, {.wrap = true, .shrinkToFit = false}, column);
    EXPECT_EQ(LettersPerLine(layout), test.lettersPerLine) << test.text;
  }
}

TEST(TextTest, ShrinksOnlyAsFarAsItMust) {
  const float width = WidthOf("Congratulations");
  EXPECT_EQ(LayOutText("Congratulations", {}, {{0, 0}, {width * 2, 64}}).fontSize, 64);
  // Half the width halves the size, 64 to 32; a height of 0 sets no limit.
  EXPECT_NEAR(LayOutText("Congratulations", {}, {{0, 0}, {width / 2, 0}}).fontSize, 32, 0.01);

  const TextLayout wrapped = LayOutText("Congratulations", {.wrap = true}, {{0, 0}, {width * 0.9f, 500}});
  EXPECT_EQ(wrapped.lineCount, 1);
  EXPECT_NEAR(wrapped.extent.x, width * 0.9f, width * 0.04f);
}

TEST(TextTest, AlignsInItsRectangle) {
  const Rect box{{100, 100}, {500, 300}};
  const auto origin = [&](Align align, VerticalAlign vertical) {
    return LayOutText("H", {.size = 100, .align = align, .verticalAlign = vertical}, box).letters.at(0).origin;
  };
  EXPECT_NEAR(origin(Align::Left, VerticalAlign::Middle).x, 100, 0.01);
  EXPECT_NEAR(origin(Align::Right, VerticalAlign::Middle).x, 500 - WidthOf("H") * 100 / 64, 0.01);
  EXPECT_NEAR(origin(Align::Left, VerticalAlign::Middle).y, 200 - 35, 0.01);
  EXPECT_NEAR(origin(Align::Left, VerticalAlign::Top).y - origin(Align::Left, VerticalAlign::Bottom).y, 100, 0.01);
}

TEST(TextTest, KernsPairs) {
  EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1);
  EXPECT_LT(WidthOf("To"), WidthOf("T") + WidthOf("o") - 1);
  EXPECT_NEAR(WidthOf("HH"), 2 * WidthOf("H"), 0.01);
}

TEST(TextTest, BorrowsMissingCharactersAndSurvivesBrokenText) {
  Font& font = Font::Get();
  EXPECT_EQ(font.GlyphOf(U'ñ').typeface, font.GlyphOf('n').typeface);
  EXPECT_NE(font.GlyphOf(U'辣').typeface, font.GlyphOf('n').typeface);
  EXPECT_TRUE(DecodeUtf8("añ辣🌶") == U"añ辣🌶");
  // One replacement stands for one bad byte: a stray continuation byte, a lead byte without its
  // follower, whose z survives, and the two bytes of a cut-off character.
  EXPECT_TRUE(DecodeUtf8("\x80z\xC3z\xE8\xBE") == U"\uFFFDz\uFFFDz\uFFFD\uFFFD");
}

}  // namespace
}  // namespace zestivo
