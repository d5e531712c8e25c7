#include "game/minigames/harvest_pepper/levels.h"

namespace zestivo::harvest_pepper {
namespace {

using enum PepperType;

}  // namespace

std::span<const Layout> Layouts() {
  static const Layout layouts[] = {
      // Two straight rows of chilies, red and green.
      {.crates = {Red, Green},
       .plants = {{{-4.2f, 9}, 10, {Red, Red, Green}},
                  {{0, 9.4f}, 70, {Green, Red}},
                  {{4.2f, 9}, 130, {Red, Green, Red}},
                  {{-4.2f, 3.6f}, 200, {Green, Green}},
                  {{0, 4}, 260, {Red, Red, Green}},
                  {{4.2f, 3.6f}, 320, {Green, Red}}}},
      // A zigzag of bell peppers in three colours, with a purple chili plant at each end.
      {.crates = {YellowBelly, Purple, RedBelly},
       .plants = {{{-4.6f, 10.2f}, 30, {Purple, Purple}},
                  {{-1.6f, 8.2f}, 90, {YellowBelly, RedBelly}},
                  {{1.6f, 10.2f}, 150, {RedBelly, YellowBelly, RedBelly}},
                  {{4.6f, 8}, 210, {YellowBelly, Purple}},
                  {{-3.2f, 5}, 270, {RedBelly, YellowBelly}},
                  {{0, 3.2f}, 330, {Purple, RedBelly}},
                  {{3.4f, 4.8f}, 20, {YellowBelly, Purple, YellowBelly}}}},
  };
  return layouts;
}

}  // namespace zestivo::harvest_pepper
