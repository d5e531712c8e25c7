#pragma once

#include <vector>

#include "game/art/characters/eater.h"
#include "game/minigames/pull_the_pin_peppers/chute.h"

// The case stands in the plane z = 0, of which the camera sees x from -4.8 to 4.8 and y from -0.6 to 16.6.
namespace zestivo::pull_the_pin_peppers::bales {

enum class Cash { Green, Grey };

/// Bales spread evenly from the first place to the last.
struct Stack {
  Vec2 first;
  Vec2 last;
  std::vector<Cash> bales;
};

struct Layout {
  Rail hull;
  Rail saddle;
  std::vector<Rail> dividers;
  /// In an order that packs every green bale. The first shows the tutorial.
  std::vector<PinPlace> pins;
  std::vector<Stack> stacks;
  art::Side suitcaseSide = art::Side::Left;

  art::EaterLook banker;
  Color wall;

  Vec2 Spout(art::Side side) const { return SpoutOf(hull, saddle, side == art::Side::Left); }
  art::Side ShredderSide() const { return suitcaseSide == art::Side::Left ? art::Side::Right : art::Side::Left; }
};

/// The height of a grey bale that rests on a pin at that height, a little into it so that the two touch.
float OnPin(float pinHeight);

const std::vector<Layout>& Layouts();

}  // namespace zestivo::pull_the_pin_peppers::bales
