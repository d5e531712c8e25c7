/*
 * Builds the ride's meshes by adding up simple solids that are painted, scaled and moved into
 * place. The functions keep no state and give the same shape for the same arguments, so river.cpp
 * can hand them to its mesh cache or merge them into larger props. Several sizes here repeat
 * numbers from BoxOf and the river's width, and a model must change together with its trigger
 * volume or what the player sees and what he hits drift apart.
 */
#include "game/minigames/fly_board_river/models.h"

#include "game/art/food/peppers.h"
#include "game/art/props/outdoors.h"
#include "game/art/shapes/solids.h"
#include "game/minigames/fly_board_river/levels.h"

namespace zestivo::fly_board_river {

using namespace art;

namespace {

constexpr Color kStone = Color::Hex(0xA7A3C2);
constexpr Color kCrate = Color::Hex(0xE2A15E);
constexpr Color kRope = Color::Hex(0xF2DDA4);

}  // namespace

// Three stems at x -0.3, 0 and 0.3, the outer two leaning outwards by the factor 1.3 and carrying
// a brown head at the same point as their tip.
Shape Reeds() {
  Shape reeds;
  for (int i = 0; i < 3; ++i) {
    const float x = 0.3f * (i - 1);
    reeds += Capsule({x, 0, 0}, {x * 1.3f, 1.3f + 0.2f * (i % 2), 0}, 0.05f, 4).Painted(kStem, kSatin);
    if (i != 1) reeds += Ellipsoid({0.09f, 0.28f, 0.09f}, 5).Painted(Color::Hex(0x8A5A2B)).Moved({x * 1.3f, 1.3f, 0});
  }
  return reeds;
}

// The scale comes last, so that it spreads the second stone's offset along with the stones.
Shape Rockery(float size) {
  return (Ball(1, 8).Scaled({1.3f, 0.8f, 1}) + Ball(0.7f, 8).Moved({0.9f, 0.1f, 0.4f}))
      .Painted(kStone, kMatte)
      .Scaled(size);
}

Shape HoopShape() {
  const auto striped = [](Vec3 p) {
    // Adding pi moves the angle from -pi..pi to 0..2 pi. The remainder of a negative angle would
    // be negative, and so would count as red.
    const float turn = std::atan2(p.y, p.x) + kPi;
    return std::fmod(turn, kPi / 4) < kPi / 8 ? kRed : kPorcelain;
  };
  return Torus(kHoopRadius, 0.16f, 24, 6).PaintedBy(striped).Turned({90, 0, 0});
}

Shape BuoyShape() {
  const Shape ring = Torus(0.95f, 0.28f, 16, 6).Painted(kPorcelain, kSatin);
  return ring + Pepper({PepperKind::Bell, kRed, Detail::Crowd}).Placed({0, 0.6f, 0}, kZero, 1.5f);
}

Shape PoleShape() { return Rod(0.08f, 1, 0.02f, 8).Painted(kYellow, kSatin); }

// The main ball's scales 2.1 and 1.7 are half the 4.2 by 3.4 footprint that BoxOf gives a rock.
Shape Boulder() {
  const Shape body = Ball(1, 12).Scaled({2.1f, 2.4f, 1.7f}) +
                     Ball(1, 10).Scaled({1.2f, 1.3f, 1}).Moved({1.3f, -0.9f, 0.5f}) +
                     Ball(1, 10).Scaled({1, 1.1f, 1}).Moved({-1.4f, -1.1f, -0.4f});
  const Shape moss = Ellipsoid({1.4f, 0.35f, 1.1f}, 10).Painted(Color::Hex(0x6FBF4A), kMatte).Moved({0.2f, 2.15f, 0});
  // The stone paint goes over the finished body, and the moss is added after it to keep its green.
  return body.Painted(kStone, kMatte) + moss;
}

Shape RaftShape() {
  Shape raft;
  for (int i = 0; i < 7; ++i) {
    // Logs at x -3 to 3, turned a quarter to lie along the river, make up the 7 units that BoxOf
    // gives a raft.
    raft += Capsule({-0.5f, 0, 0}, {0.5f, 0, 0}, 0.28f, 8)
                .Scaled({1, 1, 1})
                .Painted(kWood, kSatin)
                .Placed({-3 + i, 0, 0}, {0, 90, 0}, 1);
  }
  raft += Box({7, 0.1f, 0.3f}, 0.05f).Painted(kRope, kSatin).Moved({0, 0.22f, 0.8f});
  raft += Box({7, 0.1f, 0.3f}, 0.05f).Painted(kRope, kSatin).Moved({0, 0.22f, -0.8f});
  const Shape crate = Box({1.4f, 1.4f, 1.4f}, 0.1f).Painted(kCrate, kSatin) +
                      Box({1.5f, 0.22f, 1.5f}, 0.06f).Painted(kWood, kSatin).Moved({0, 0.45f, 0});
  // The third crate stands at 0.95 + 1.4 = 2.35, one crate's height up and midway between the two
  // below it.
  raft += crate.Placed({-2.2f, 0.95f, 0}, {0, 12, 0}) + crate.Placed({0.2f, 0.95f, 0.1f}, {0, -8, 0}) +
          crate.Placed({-1, 2.35f, 0}, {0, 25, 0}) + Barrel(kWood).Placed({2.4f, 0.2f, 0}, kZero, 1.2f);
  return raft;
}

Shape BridgeShape() {
  // The deck runs 3 units past each shore, so that its ends rest over the banks.
  constexpr float kSpan = kRiverWidth + 6;
  const Shape deck = Box({kSpan, 0.5f, 2.4f}, 0.12f).Painted(kWood, kSatin);
  const Shape post = Rod(0.14f, 1.2f, 0.05f, 8).Painted(Color::Hex(0xC8743A), kSatin);
  const Shape rail = Capsule({-kSpan / 2, 1.1f, 0}, {kSpan / 2, 1.1f, 0}, 0.1f, 6).Painted(kPorcelain, kSatin);
  // Eleven posts leave ten gaps of 32 / 10 = 3.2, which puts the first and last post at the rail's
  // ends.
  Shape bridge =
      deck + (rail + post.Moved({-kSpan / 2, 0, 0}).Repeated(11, {kSpan / 10, 0, 0})).Moved({0, 0.2f, 1.05f});
  bridge += (rail + post.Moved({-kSpan / 2, 0, 0}).Repeated(11, {kSpan / 10, 0, 0})).Moved({0, 0.2f, -1.05f});
  const Shape pier = Box({1.2f, 6.5f, 1.6f}, 0.15f).Painted(kStone, kMatte);
  bridge += pier.Moved({kShore - 1, -3.2f, 0}).Paired();
  bridge += Bunting({-kSpan / 2, 1.3f, -1.1f}, {kSpan / 2, 1.3f, -1.1f}, 14, 0.6f);
  return bridge;
}

Shape ArchShape() {
  // Stripes one unit high. The 20 here, like the 40 on the banner, keeps the remainder's input
  // above zero, where the stripes stay even.
  const Shape post =
      Rod(0.45f, 14, 0.1f, 14).PaintedBy([](Vec3 p) { return std::fmod(p.y + 20, 2) < 1 ? kRed : kPorcelain; });
  const Shape banner =
      Box({kRiverWidth + 2, 2, 0.4f}, 0.2f)
          .PaintedBy(
              [](Vec3 p) { return std::abs(p.y) > 0.7f ? kPorcelain : (std::fmod(p.x + 40, 2) < 1 ? kRed : kYellow); },
              kSatin);
  const Shape ball = Ball(0.8f, 12).Painted(kYellow);
  return post.Moved({kShore + 1, 0, 0}).Paired() + banner.Moved({0, 13, 0}) +
         ball.Moved({kShore + 1, 14.5f, 0}).Paired() +
         Bunting({-kShore - 1, 11.6f, -0.3f}, {kShore + 1, 11.6f, -0.3f}, 16, 1.2f);
}

// The beak points along -z; AddDucks turns each duck by a random angle, so no heading is promised.
Shape Duck() {
  const Shape body = Ellipsoid({0.5f, 0.38f, 0.62f}, 12).Painted(kYellow);
  const Shape head = Ball(0.3f, 10).Painted(kYellow).Moved({0, 0.5f, -0.42f});
  const Shape beak = Ellipsoid({0.16f, 0.06f, 0.16f}, 8).Painted(kOrange).Moved({0, 0.46f, -0.72f});
  const Shape eyes = Ball(0.05f, 5).Painted(kOutline).Moved({0.15f, 0.6f, -0.62f}).Paired();
  const Shape tail = Ellipsoid({0.2f, 0.12f, 0.2f}, 6).Painted(kYellow).Placed({0, 0.22f, 0.6f}, {-30, 0, 0});
  return body + head + beak + eyes + tail;
}

// These places depend on no course, so one mesh serves all the rides.
Shape Clouds() {
  const Shape cloud = Cloud().Painted(kWhite, 0).Scaled({1, 0.55f, 1});
  return cloud.Placed({-30, 34, 120}, kZero, 5) + cloud.Placed({28, 40, 160}, {0, 60, 0}, 6) +
         cloud.Placed({-6, 46, 220}, {0, 120, 0}, 5.5f) + cloud.Placed({40, 30, 260}, {0, 30, 0}, 4.5f) +
         cloud.Placed({-44, 38, 320}, {0, 200, 0}, 6);
}

}  // namespace zestivo::fly_board_river
