/*
 * Keeps the levels as plain data, together with the functions that read it. A layout gives its
 * baskets paths over time, and its pours each name a basket, a side and a string with one letter
 * for each item. ItemOf decodes the letters, while EndOf and LengthOf work out the timing from the
 * pours, so a level grows by itself when a late pour gets more items.
 */
#include "game/minigames/collect_falling_objects/levels.h"

#include <algorithm>
#include <stdexcept>

#include "game/art/palette.h"

namespace zestivo::collect_falling_objects {

// Letters are matched in lower case, and an unknown one throws, so a slip in a pour string comes
// to light as soon as that item is decoded.
Item ItemOf(char code) {
  switch (code) {
    case 'c':
      return Item::Chili;
    case 'b':
      return Item::Bell;
    case 'j':
      return Item::Jalapeno;
    case 'p':
      return Item::Pinecone;
    case 's':
      return Item::Pebble;
    default:
      throw std::invalid_argument(std::string("No falling item is written ") + code);
  }
}

// Gives the moment when the last item leaves the basket. Three items have two gaps between them,
// so "cbj" poured at 1.4 ends at 1.4 + 2 * kItemGap. The string must hold at least one item, since
// the size is unsigned and 0 - 1 would wrap round to a huge number.
float EndOf(const Pour& pour) { return pour.time + kItemGap * static_cast<float>(pour.items.size() - 1); }

float LengthOf(const Layout& layout) {
  float last = 0;
  // Takes the latest end rather than that of the last entry, because a long early pour can outlast
  // a short later one.
  for (const Pour& pour : layout.pours) last = std::max(last, EndOf(pour));
  // Leaves time for the last item to come down. A layout without pours lasts just kLastFall.
  return last + kLastFall;
}

// The position in this list is the level's index, so inserting a layout shifts those after it.
const std::vector<Layout>& Layouts() {
  using namespace art;
  // Built on the first call and kept until the program ends, so callers may hold references to its
  // layouts. Path points pair a time with a sideways position, and two neighbours with the same
  // position make a stop: the first level's basket rests at -3 from 2.8 to 4.4, and the pour at
  // 3.3 falls within that. Move pours along with the stops they belong to. A pour's `basket`
  // counts from 0 within its own layout, and a path with a single point stays put.
  static const std::vector<Layout> layouts{
      // One basket rides the line from tree to tree and tips wherever it stops.
      {.name = "Along the line",
       .eater = {.hair = Hair::Curly, .hat = Hat::Straw, .hatColor = kRed, .shirt = kShirt, .scarf = kYellow},
       .startX = 0,
       .decor = {.leaves = Color::Hex(0x6CC24A), .fruit = kRed, .crate = kWood, .crateX = -4.3f},
       .baskets = {{.path = {{0, 0},
                             {1.2f, 0},
                             {2.8f, -3},
                             {4.4f, -3},
                             {6.2f, 3},
                             {7.8f, 3},
                             {9.2f, -1},
                             {10.8f, -1},
                             {12.4f, 3.5f},
                             {14.2f, 3.5f},
                             {15.8f, -3.2f},
                             {18, -3.2f}}}},
       .pours = {{.time = 1.4f, .basket = 0, .side = 1, .items = "cbj"},
                 {.time = 3.3f, .basket = 0, .side = 1, .items = "bcb"},
                 {.time = 6.4f, .basket = 0, .side = -1, .items = "jcpc"},
                 {.time = 9.4f, .basket = 0, .side = -1, .items = "cbj"},
                 {.time = 12.6f, .basket = 0, .side = -1, .items = "bpcb"},
                 {.time = 16.0f, .basket = 0, .side = 1, .items = "cjc"}}},
      // Two baskets at either end take turns, and drift a little as the line sways.
      {.name = "Two trees",
       .eater = {.skin = kSkinTan,
                 .hair = Hair::Pigtails,
                 .hairColor = Color::Hex(0x2E1B12),
                 .hat = Hat::Cap,
                 .hatColor = kSkyBlue,
                 .shirt = kPink,
                 .scarf = kGreen},
       .startX = 2,
       .decor = {.leaves = Color::Hex(0x8FCB3C), .fruit = kYellow, .crate = Color::Hex(0xC9703C), .crateX = 4.3f},
       .baskets = {{.path = {{0, -3.4f}, {8, -2}, {17, -3.6f}}, .drop = 1.3f},
                   {.path = {{0, 3.2f}, {8, 1.8f}, {17, 3.5f}}, .drop = 1.9f}},
       .pours = {{.time = 1.2f, .basket = 1, .side = -1, .items = "ccb"},
                 {.time = 3.0f, .basket = 0, .side = 1, .items = "bjc"},
                 {.time = 4.8f, .basket = 1, .side = -1, .items = "jpc"},
                 {.time = 6.6f, .basket = 0, .side = 1, .items = "cbp"},
                 {.time = 8.4f, .basket = 1, .side = 1, .items = "bcb"},
                 {.time = 10.0f, .basket = 0, .side = -1, .items = "pcj"},
                 {.time = 11.8f, .basket = 1, .side = -1, .items = "cjpb"},
                 {.time = 13.8f, .basket = 0, .side = 1, .items = "bcc"},
                 {.time = 15.4f, .basket = 1, .side = -1, .items = "jbc"}}},
      // Two baskets cross each other on the line while a third tips from the middle, with pebbles among the peppers.
      {.name = "Crossing baskets",
       .eater = {.skin = kSkinDark,
                 .hair = Hair::Quiff,
                 .hairColor = kHair,
                 .hat = Hat::Sombrero,
                 .hatColor = kOrange,
                 .moustache = true,
                 .shirt = kGreen,
                 .scarf = kRed},
       .startX = -1.5f,
       .decor = {.leaves = Color::Hex(0x5DB85C), .fruit = kPurple, .crate = kWood, .crateX = -4.3f},
       .baskets = {{.path = {{0, -3.4f}, {5, 3.4f}, {10, -3.4f}, {15, 3.4f}, {18, 0}}, .drop = 1.9f},
                   {.path = {{0, 3.4f}, {5, -3.4f}, {10, 3.4f}, {15, -3.4f}, {18, 0}}, .drop = 1.3f},
                   {.path = {{0, 0}}, .drop = 1.0f}},
       .pours = {{.time = 1.2f, .basket = 2, .side = 1, .items = "cbc"},
                 {.time = 2.6f, .basket = 0, .side = 1, .items = "jsj"},
                 {.time = 4.4f, .basket = 1, .side = 1, .items = "bcp"},
                 {.time = 6.0f, .basket = 2, .side = -1, .items = "csb"},
                 {.time = 7.4f, .basket = 0, .side = -1, .items = "bcb"},
                 {.time = 9.2f, .basket = 1, .side = -1, .items = "pjc"},
                 {.time = 10.8f, .basket = 2, .side = 1, .items = "bsc"},
                 {.time = 12.2f, .basket = 0, .side = 1, .items = "csj"},
                 {.time = 13.8f, .basket = 1, .side = 1, .items = "jbc"},
                 {.time = 15.6f, .basket = 2, .side = -1, .items = "cpb"}}},
  };
  return layouts;
}

}  // namespace zestivo::collect_falling_objects
