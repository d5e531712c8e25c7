#pragma once

#include <string>
#include <vector>

#include "game/art/characters/eater_look.h"

namespace zestivo::collect_falling_objects {

/// What falls: three peppers that the eater eats, and two things of the orchard that it spits out.
enum class Item { Chili, Bell, Jalapeno, Pinecone, Pebble };
inline constexpr int kItemKinds = 5;

constexpr bool IsGood(Item item) { return item == Item::Chili || item == Item::Bell || item == Item::Jalapeno; }

/// Where a basket hangs on the line at a moment of the level's clip.
struct Stop {
  float time = 0;
  float x = 0;
};

/// A basket on the picking line: it stands, or slides between its stops.
struct Basket {
  std::vector<Stop> path;
  float drop = 1.6f;  ///< How far below the line it hangs.
};

/// One basket tipping over and letting things fall, one every `kItemGap` seconds, in the order of `items`: 'c' chili,
/// 'b' bell, 'j' jalapeno, 'p' pinecone, 's' pebble.
struct Pour {
  float time = 0;
  int basket = 0;
  float side = 1;  ///< The way it tips: -1 to the left of the picture, 1 to the right.
  std::string items;
};

/// The scenery that differs between layouts.
struct Decor {
  Color leaves;
  Color fruit;
  Color crate;
  float crateX = -4.2f;  ///< The crate of picked peppers in the foreground; the ladder stands on the other side.
};

struct Layout {
  std::string name;
  art::EaterLook eater;
  float startX = 0;
  Decor decor;
  std::vector<Basket> baskets;
  std::vector<Pour> pours;
};

inline constexpr float kItemGap = 0.34f;
/// A basket tips over in this time before its first item falls, holds after its last, and then rights itself.
inline constexpr float kTipSeconds = 0.35f;
inline constexpr float kHoldSeconds = 0.1f;
inline constexpr float kSettleSeconds = 0.5f;
/// From the last item's fall to the end of the clip: time enough for it to land.
inline constexpr float kLastFall = 2.6f;

Item ItemOf(char code);
/// When the last item of the pour falls.
float EndOf(const Pour& pour);
/// The seconds of the level's clip.
float LengthOf(const Layout& layout);
const std::vector<Layout>& Layouts();

}  // namespace zestivo::collect_falling_objects
