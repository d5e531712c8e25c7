/*
 * Subtracts polygons with integer corners from one another and checks the result by count and
 * signed area. Outlines run counter-clockwise and count as positive, holes run clockwise and count
 * as negative, so a plain sum gives the area that is left. The expected areas come from simple
 * squares and can be worked out by hand.
 */
#include "engine/core/polygon_clipping.h"

#include <gmock/gmock.h>

namespace zestivo {
namespace {

IntPolygon Square(int64_t left, int64_t bottom, int64_t side, bool clockwise = false) {
  IntPolygon square{{left, bottom}, {left + side, bottom}, {left + side, bottom + side}, {left, bottom + side}};
  if (clockwise) std::ranges::reverse(square);
  return square;
}

double TotalArea(const std::vector<IntPolygon>& polygons) {
  double total = 0;
  // DoubleArea() is twice the signed area, hence the halving.
  for (const IntPolygon& polygon : polygons) total += DoubleArea(polygon) / 2;
  return total;
}

TEST(PolygonClippingTest, ACutInsideLeavesAnOutlineWithAHoleTheOtherWayRound) {
  const std::vector<IntPolygon> block{Square(0, 0, 100000)};
  // The cut winds either way: the non-zero rule fills it all the same.
  for (const bool clockwise : {false, true}) {
    const std::vector<IntPolygon> cut{Square(25000, 25000, 50000, clockwise)};
    const std::vector<IntPolygon> left = Difference(block, cut);
    ASSERT_EQ(left.size(), 2u);
    const auto outer = std::ranges::find_if(left, [](const IntPolygon& p) { return DoubleArea(p) > 0; });
    const auto hole = std::ranges::find_if(left, [](const IntPolygon& p) { return DoubleArea(p) < 0; });
    ASSERT_NE(outer, left.end());
    ASSERT_NE(hole, left.end());
    // The outline is the untouched block; the hole takes 50000 * 50000 = 2.5e9 off the sum below.
    EXPECT_DOUBLE_EQ(DoubleArea(*outer), 2 * 1e10);
    EXPECT_DOUBLE_EQ(TotalArea(left), 1e10 - 2.5e9);
  }
}

TEST(PolygonClippingTest, CutsAcrossTheEdgeOrOverEverythingAndNoneAtAll) {
  const std::vector<IntPolygon> block{Square(0, 0, 100000)};
  // The cut starts at half the width and overshoots the other sides, which leaves the left half.
  EXPECT_DOUBLE_EQ(TotalArea(Difference(block, std::vector<IntPolygon>{Square(50000, -10, 200000)})), 5e9);
  EXPECT_TRUE(Difference(block, std::vector<IntPolygon>{Square(-1, -1, 200000)}).empty());
  EXPECT_DOUBLE_EQ(TotalArea(Difference(block, {})), 1e10);
  EXPECT_TRUE(Difference({}, std::vector<IntPolygon>{Square(0, 0, 5)}).empty());
}

TEST(PolygonClippingTest, ADiagonalSplitsABlockInTwoAndLargeCoordinatesStayExact) {
  const std::vector<IntPolygon> block{Square(0, 0, 100000)};
  // The band reaches 10 past both sides, so no sliver joins the halves. It removes 100000 * 20000
  // = 2e9.
  const IntPolygon band{{-10, 40000}, {-10, 60000}, {100010, 60000}, {100010, 40000}};
  const std::vector<IntPolygon> halves = Difference(block, std::vector<IntPolygon>{band});
  EXPECT_EQ(halves.size(), 2u);
  EXPECT_DOUBLE_EQ(TotalArea(halves), 8e9);

  // Products of such coordinates reach 2^100, beyond 64-bit integers and the exact range of a
  // double. What remains is 16 - 4 = 12.
  const int64_t far = int64_t{1} << 50;
  const std::vector<IntPolygon> big{Square(far, far, 4)};
  EXPECT_DOUBLE_EQ(TotalArea(Difference(big, std::vector<IntPolygon>{Square(far, far, 2)})), 12);
}

}  // namespace
}  // namespace zestivo
