/*
 * Holds the fixed table of three layouts, from one slow belt to three quick ones. Each belt lists
 * its plates by row in the order of arrival, and each layout adds the strips of counter to be laid
 * and the colours of the room. Nothing is computed here: the table is built once, and callers get
 * a view of it.
 */
#include "game/minigames/pick_the_papper/levels.h"

namespace zestivo::pick_the_papper {

using enum Dish;

// The peppers of a layout add up to 15 over its rows, against a goal of 10. Lunch has 5 in each of
// its three rows, sunset has 8 and 7 on its two belts, and the night has 5 on each of its three.
// Keep that sum when dishes are swapped.
std::span<const Layout> Layouts() {
  // Built on the first call and kept until the program ends. The returned span points into this
  // array, so it has to stay static. A row takes up its plate count times the spacing: 9 plates at
  // 2.8 need 25.2, more than twice the 11.2 of the set that is in view.
  static const Layout layouts[] = {
      // Lunch: one broad, slow belt, with peppers among plain rubbish.
      {.belts = {{.z = -2.45f,
                  .speed = 0.95f,
                  .spacing = 2.8f,
                  .rows = {{Boot, YellowBell, Duck, RedChili, Fishbone, GreenBell, RedBell, Boot, OrangeJalapeno},
                           {Duck, RedChili, Fishbone, PurpleBell, GreenChili, Boot, YellowBell, Duck, RedChili},
                           {Fishbone, Boot, GreenBell, Duck, RedBell, OrangeJalapeno, Fishbone, RedChili,
                            PurpleBell}}}},
       .tableware = {-6.35f},
       .decor = {.wall = Color::Hex(0xFFC4CF),
                 .curtain = Color::Hex(0x5566C9),
                 .sky = Color::Hex(0x9ADCFF),
                 .counter = Color::Hex(0xF7D49C),
                 .belt = Color::Hex(0x6FB6E8),
                 .rail = Color::Hex(0xF0665A)}},
      // Sunset: two belts that run against each other, with sushi between the peppers.
      {.belts = {{.z = -0.7f,
                  .speed = -1.35f,
                  .spacing = 2,
                  .rows = {{Maki, Duck, RedBell, Nigiri, GreenChili, Fishbone, YellowBell, RedChili, Maki, Nigiri,
                            PurpleBell, Boot, GreenBell, Maki, RedChili, OrangeJalapeno}}},
                 {.z = -4.9f,
                  .speed = 1.35f,
                  .spacing = 2,
                  .rows = {{Duck, Nigiri, RedChili, Maki, Boot, PurpleBell, Nigiri, Maki, GreenBell, RedChili, Fishbone,
                            YellowBell, Nigiri, GreenChili, RedBell, Maki}}}},
       .tableware = {-2.9f, -7.6f},
       .decor = {.wall = Color::Hex(0xFFD9A0),
                 .curtain = Color::Hex(0xE8574D),
                 .sky = Color::Hex(0xFFA9A0),
                 .counter = Color::Hex(0xCFE3A0),
                 .belt = Color::Hex(0x4F9E94),
                 .rail = Color::Hex(0xE9A860)}},
      // Late at night: three quick belts, where much only looks like a pepper.
      {.belts = {{.z = -0.4f,
                  .speed = 1.2f,
                  .spacing = 2,
                  .rows = {{Maki, Carrot, YellowBell, Toadstool, Tomato, Duck, RedChili, Carrot, Nigiri, GreenBell,
                            Tomato, RedBell, Toadstool, PurpleBell}}},
                 {.z = -2.7f,
                  .speed = -1.9f,
                  .spacing = 2.1f,
                  .rows = {{Boot, Tomato, Maki, RedChili, Carrot, Toadstool, Fishbone, OrangeJalapeno, Tomato, Carrot,
                            Duck, RedBell, Toadstool, GreenChili, Maki, YellowBell}}},
                 {.z = -5.0f,
                  .speed = 1.5f,
                  .spacing = 2,
                  .rows = {{Tomato, Toadstool, Nigiri, Carrot, PurpleBell, Tomato, Boot, Toadstool, GreenChili, Carrot,
                            Maki, RedChili, Tomato, RedBell, GreenBell}}}},
       .tableware = {-7.7f},
       .decor = {.wall = Color::Hex(0xA9A0F0),
                 .curtain = Color::Hex(0xF078A8),
                 .sky = Color::Hex(0x4A4FA8),
                 .counter = Color::Hex(0xF2C9B0),
                 .belt = Color::Hex(0x7468C4),
                 .rail = Color::Hex(0xFFD470)}},
  };
  return layouts;
}

}  // namespace zestivo::pick_the_papper
