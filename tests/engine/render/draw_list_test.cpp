/*
 * Checks how a draw list groups overlapping rectangles into batches while keeping what covers
 * what.
 */
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

namespace zestivo {
namespace {

TEST(DrawListTest, AShapeJoinsAnEarlierBatchOnlyWhenNothingBetweenLiesUnderIt) {
  const Brush plate, text{.paint = Paint::DistanceField};
  DrawList list;
  for (const float y : {0, 200, 400}) {
    list.AddRect(plate, {{0, y}, {300, y + 100}}, kWhite);
    list.AddRect(text, {{20, y + 20}, {280, y + 80}}, kBlack);
  }
  EXPECT_EQ(list.Batches().size(), 2u);

  // This plate covers part of the first text, so joining the plates' batch would put it
  // underneath.
  list.AddRect(plate, {{0, 0}, {50, 50}}, kWhite);
  ASSERT_EQ(list.Batches().size(), 3u);
  EXPECT_EQ(list.Batches().back().brush, plate);
}

}  // namespace
}  // namespace zestivo
