#include "game/minigames/hot_balls/levels.h"

namespace zestivo::hot_balls {
namespace {

/// Balls in a row along the floor of a cave.
void Fill(Layout& layout, const Cave& cave, int count, bool hot) {
  layout.caves.push_back(cave);
  const float floor = cave.at.y - cave.diameter / 2 + kBallRadius + 0.02f;
  for (int i = 0; i < count; ++i) {
    const float x = cave.at.x + (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * (2 * kBallRadius + 0.04f);
    layout.balls.push_back({{x, floor + (i % 2) * 0.05f}, hot});
  }
}

Layout Burrow() {
  Layout layout{.name = "Burrow", .columns = 4, .rows = 14, .blockSize = 1.6f};
  // The hot pair near the top on the left of the screen, cold ones down the other side and back.
  Fill(layout, {{1.3f, 20.4f}, 1.6f}, 2, true);
  Fill(layout, {{-1.1f, 15.6f}, 2.0f}, 3, false);
  Fill(layout, {{1.2f, 9.6f}, 1.7f}, 2, false);
  Fill(layout, {{-0.9f, 4.2f}, 1.8f}, 2, false);
  // An old worm run, for show and for a head start.
  for (float x = -2.2f; x <= 0.4f; x += 0.55f) layout.caves.push_back({{x, 12.6f + 0.3f * x}, 0.7f});
  return layout;
}

Layout Roots() {
  Layout layout{.name = "Roots", .columns = 5, .rows = 17, .blockSize = 1.4f};
  // One hot ball in the middle of the surface; two cold nests to either side below it and one deep down.
  Fill(layout, {{0, 21.8f}, 1.4f}, 1, true);
  Fill(layout, {{-2.0f, 18.4f}, 1.9f}, 3, false);
  Fill(layout, {{2.1f, 13.8f}, 1.9f}, 3, false);
  Fill(layout, {{0.2f, 7.4f}, 1.7f}, 2, false);
  Fill(layout, {{-1.6f, 2.8f}, 1.6f}, 2, false);
  for (float y = 9.5f; y <= 11.5f; y += 0.5f) layout.caves.push_back({{-2.3f + 0.2f * (y - 9.5f), y}, 0.65f});
  return layout;
}

}  // namespace

const std::vector<Layout>& Layouts() {
  static const std::vector<Layout> layouts{Burrow(), Roots()};
  return layouts;
}

}  // namespace zestivo::hot_balls
