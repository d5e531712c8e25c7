#include "game/minigames/fly_board_river/levels.h"

namespace zestivo::fly_board_river {

// The rider's volume is a ball of radius 0.6 about 1 above its target: to clear a box by the top, the target stands
// at least 0.4 above it; by the bottom, at least 1.6 below it; by a side, 0.6 beside it.

HazardBox BoxOf(const Obstacle& obstacle) {
  const float water = -kRideHeight;
  switch (obstacle.kind) {
    case Hazard::Rock:
      return {{obstacle.x, (water + 1.4f) / 2, 0}, {4.2f, 1.4f - water, 3.4f}};
    case Hazard::Raft:
      return {{obstacle.x, (water - 0.4f) / 2, 0}, {7, -0.4f - water, 3}};
    case Hazard::Bridge:
      return {{0, 2.9f, 0}, {kRiverWidth, 1.6f, 2.4f}};
  }
  return {};
}

const std::vector<Ride>& Rides() {
  static const std::vector<Ride> rides{
      // A lazy meadow river: the hoops teach up, down and sideways, one obstacle at a time.
      {.course = {{0, -30}, {0, 10}, {6, 50}, {-4, 95}, {3, 140}, {-2, 185}, {0, 230}, {0, 260}},
       .speed = 12,
       .banks = Banks::Meadow,
       .startAlong = 20,
       .finishAlong = 238,
       .gates = {{45, {0, -1.5f}},
                 {62, {-3, -1}},
                 {79, {-3.5f, 2}},
                 {118, {3, 0}},
                 {150, {0, -2.5f}},
                 {184, {-3, 3.5f}},
                 {214, {2.5f, 0}}},
       .obstacles =
           {{96, Hazard::Rock, 2}, {133, Hazard::Raft, -1.5f}, {166, Hazard::Bridge}, {198, Hazard::Rock, -3}}},
      // Through an orchard: rocks in pairs and a bridge, with hoops high and low between them.
      {.course = {{0, -30}, {0, 10}, {-8, 55}, {4, 100}, {10, 150}, {-2, 200}, {-6, 245}, {0, 290}, {0, 320}},
       .speed = 14,
       .banks = Banks::Orchard,
       .startAlong = 20,
       .finishAlong = 296,
       .gates = {{44, {3, 0}},
                 {60, {-2, 3}},
                 {92, {0, 3.5f}},
                 {110, {-4, -2}},
                 {143, {1, -2.5f}},
                 {176, {4, 2}},
                 {208, {0, -1}},
                 {240, {-3.5f, 4}},
                 {272, {2, -2}}},
       .obstacles = {{76, Hazard::Rock, -3},
                     {78, Hazard::Rock, 2.5f},
                     {126, Hazard::Raft, 2},
                     {158, Hazard::Bridge},
                     {192, Hazard::Rock, 0},
                     {224, Hazard::Raft, -2},
                     {256, Hazard::Rock, 3}}},
      // A fast canyon run: sharp bends, two bridges and rafts across the best line.
      {.course = {{0, -30},
                  {0, 10},
                  {10, 50},
                  {-6, 90},
                  {-10, 135},
                  {6, 175},
                  {12, 220},
                  {-4, 265},
                  {-8, 310},
                  {0, 350},
                  {0, 380}},
       .speed = 16,
       .banks = Banks::Canyon,
       .startAlong = 20,
       .finishAlong = 356,
       .gates = {{46, {-2, -2}},
                 {64, {2, 2.5f}},
                 {98, {-4, 0}},
                 {116, {0, -2.5f}},
                 {150, {3.5f, 3}},
                 {168, {-1, -2}},
                 {202, {-3.5f, -1.5f}},
                 {236, {0, 4}},
                 {252, {3, -2.5f}},
                 {286, {-2, 1}},
                 {318, {3, 3.5f}},
                 {336, {0, -2}}},
       .obstacles = {{82, Hazard::Rock, 1},
                     {132, Hazard::Bridge},
                     {185, Hazard::Raft, 1.5f},
                     {188, Hazard::Rock, -4.5f},
                     {219, Hazard::Raft, -2},
                     {270, Hazard::Bridge},
                     {302, Hazard::Rock, -1.5f},
                     {304, Hazard::Rock, 4.5f}}},
  };
  return rides;
}

}  // namespace zestivo::fly_board_river
