/*
 * Lays out three tracks as plain data: pickups, obstacles, gates, field colours and landmarks, all
 * by distance along the run. Each builder fills in the fixed parts first and then appends pickups,
 * mostly through Line and Wall. Layouts builds the set once and lends out a view of it.
 */
#include "game/minigames/chili_run/levels.h"

#include "game/art/palette.h"

namespace zestivo::chili_run {
namespace {

using enum CollectibleType;

/// `count` of a kind one after another, from `distance` on, sliding from `fromX` to `toX`.
void Line(std::vector<Pickup>& pickups, CollectibleType type, float distance, int count, float fromX, float toX,
          float spacing = 3.2f) {
  for (int i = 0; i < count; ++i) {
    // Four pieces from distance 30, sliding from 0 to -2.4, land at 30, 33.2, 36.4 and 39.6 with x
    // at 0, -0.8, -1.6 and -2.4. A single piece stays at `fromX`, which also avoids dividing by
    // zero.
    const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0;
    pickups.push_back({distance + spacing * static_cast<float>(i), fromX + (toX - fromX) * t, type});
  }
}

/// A row across the track with one place left open at `gap`, filled with `prize`.
void Wall(std::vector<Pickup>& pickups, float distance, float gap, CollectibleType prize) {
  // The comparison is exact, so `gap` must be one of these four values; with any other the row is
  // all Ayran and the prize is missing.
  for (const float x : {-2.7f, -0.9f, 0.9f, 2.7f}) pickups.push_back({distance, x, x == gap ? prize : Ayran});
}

Layout Meadow() {
  Layout layout{.obstacles = {{46, 2.4f}, {88, -2.4f, true}, {122, 0}},
                .gates = {20, 70, 118},
                .crop = art::PepperKind::Chili,
                .peppers = art::kRed,
                .otherPeppers = art::kYellow,
                .sights = {{24, -12, Landmark::Scarecrow},
                           {64, 12, Landmark::Scarecrow},
                           {104, -13, Landmark::Tree},
                           {118, 13, Landmark::Scarecrow}}};
  auto& p = layout.pickups;
  Line(p, LowAci, 10, 5, 0, 0);
  Line(p, LowAci, 30, 4, 0, -2.4f);
  // This lies at 32, before the end of the line above at 39.6, so the list isn't sorted by
  // distance.
  p.push_back({32, 2.4f, Ayran});
  p.push_back({52, -2.2f, Ayran});
  Line(p, LowAci, 56, 5, -2.2f, 2.2f);
  Line(p, ZehirAci, 76, 3, 2.2f, 2.2f, 4);
  p.push_back({78, -1, Ayran});
  Line(p, LowAci, 96, 4, 0, 0);
  Line(p, ZehirAci, 128, 3, -1.2f, 1.2f, 4);
  return layout;
}

Layout Zigzag() {
  Layout layout{.obstacles = {{28, -2.6f, true}, {62, 2.6f}, {104, -2.6f}, {136, 2.6f, true}},
                .gates = {36, 84, 126},
                .crop = art::PepperKind::Bell,
                .peppers = art::kYellow,
                .otherPeppers = art::kGreen,
                .sights = {{30, 14, Landmark::Windmill},
                           {58, -12, Landmark::Scarecrow},
                           {96, -15, Landmark::Windmill},
                           {130, 12, Landmark::Tree}}};
  auto& p = layout.pickups;
  float x = -2.4f;
  // Seven passes, from 12 to 120, change sides each time. The first slides from -2.4 to 0.48 and
  // sets its Ayran at distance 18 on the other side, at x = 2.16.
  for (float distance = 12; distance < 138; distance += 18, x = -x) {
    Line(p, LowAci, distance, 4, x, -x * 0.2f, 3);
    p.push_back({distance + 6, x * 0.9f * -1, Ayran});
  }
  Line(p, ZehirAci, 66, 3, 0, 0, 3.5f);
  Line(p, ZehirAci, 116, 2, -0.4f, 0.4f, 3.5f);
  return layout;
}

Layout Gauntlet() {
  Layout layout{.obstacles = {{18, 2.6f}, {58, -2.6f, true}, {98, 2.6f, true}, {134, -2.6f}},
                .gates = {26, 66, 106},
                .crop = art::PepperKind::Jalapeno,
                .peppers = art::kRed,
                .otherPeppers = art::kPurple,
                .sights = {{16, -12, Landmark::Tree},
                           {40, 12, Landmark::Tree},
                           {70, -12, Landmark::Tree},
                           {100, 13, Landmark::Scarecrow},
                           {128, -12, Landmark::Tree}}};
  auto& p = layout.pickups;
  Line(p, LowAci, 8, 3, 0, 0);
  Wall(p, 30, -0.9f, ZehirAci);
  // Each line after a wall starts at that wall's gap. This one then leads over to 2.7, where the
  // next wall is open.
  Line(p, LowAci, 36, 4, -0.9f, 2.7f);
  Wall(p, 52, 2.7f, LowAci);
  Line(p, LowAci, 60, 3, 2.7f, 0);
  Wall(p, 74, 0.9f, ZehirAci);
  Line(p, LowAci, 82, 4, 0.9f, -2.7f);
  Wall(p, 96, -2.7f, LowAci);
  Line(p, ZehirAci, 102, 3, -2.7f, 0);
  Wall(p, 118, -0.9f, ZehirAci);
  Line(p, LowAci, 126, 4, -0.9f, 0.9f);
  return layout;
}

}  // namespace

std::span<const Layout> Layouts() {
  // Static storage keeps the returned span valid after the call.
  static const Layout layouts[] = {Meadow(), Zigzag(), Gauntlet()};
  return layouts;
}

}  // namespace zestivo::chili_run
