#pragma once

#include <vector>

#include "game/art/characters/eater.h"
#include "game/minigames/pull_the_pin_peppers/chute.h"
#include "game/minigames/pull_the_pin_peppers/things.h"

// The hopper stands in the plane z = 0, of which the camera sees x from -4.8 to 4.8 and y from -0.6 to 16.6.
namespace zestivo::pull_the_pin_peppers {

/// Spread evenly from the first place to the last.
struct Row {
  Vec2 first;
  Vec2 last;
  std::vector<Thing> things;
};

/// Turns behind the hopper.
struct Gear {
  float x;
  float y;
  float radius;
};

struct Layout {
  /// Together these two outline the hopper clockwise, and the gaps between their ends are its spouts.
  Rail hull;
  Rail saddle;
  std::vector<Rail> dividers;
  /// In an order that feeds every pepper and no junk. The last `decoys` are better left alone.
  std::vector<PinPlace> pins;
  int decoys = 0;
  std::vector<Row> rows;

  art::Side kidSide = art::Side::Left;
  art::EaterLook kid;
  Color barn;
  std::vector<Vec2> glints;
  std::vector<Gear> gears;

  Vec2 Spout(art::Side side) const;
  art::Side BinSide() const { return kidSide == art::Side::Left ? art::Side::Right : art::Side::Left; }
};

/// -1 on the left, 1 on the right.
constexpr float SignOf(art::Side side) { return side == art::Side::Left ? -1 : 1; }

const std::vector<Layout>& Layouts();

}  // namespace zestivo::pull_the_pin_peppers
