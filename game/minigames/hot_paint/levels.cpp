/*
 * Describes the two crates that can be painted: where the peppers lie, which pattern appears on
 * them, and the colours around them. The patterns are plain functions of a point measured from a
 * pepper's middle, and PatternOf calls them for each pixel of the texture. The layouts are handed
 * out as one lasting list, whose order is that of the levels.
 */
#include "game/minigames/hot_paint/levels.h"

#include "game/art/textures.h"
#include "game/minigames/hot_paint/crate_models.h"

namespace zestivo::hot_paint {
namespace {

using namespace art;

constexpr Color kViolet = Color::Hex(0x9B2FE8);
constexpr Color kHotPink = Color::Hex(0xF52FA0);
constexpr Color kFire = Color::Hex(0xFA2319);

/// Tongues of fire that climb from the tip.
Color Flames(Vec2 point) {
  const float across = point.x * 11 + 0.9f * std::sin(point.y * 6);
  // The tongue is 1 where across is a multiple of 2 pi, about every 0.57 in x, and falls to 0
  // halfway between, which makes sharp crests.
  const float tongue = std::pow(1 - std::abs(std::sin(across / 2)), 1.3f);
  // Zero on the orange edge: y = 0.32 at a crest, where tongue is 1, and y = -0.3 in a trough. The
  // yellow edge lies 0.27 lower.
  const float above = point.y + 0.3f - 0.62f * tongue;
  return Lerp(Lerp(kFire, kOrange, Coverage(above, 0.03f)), Color::Hex(0xFFD514), Coverage(above + 0.27f, 0.03f));
}

Color Dots(Vec2 point) {
  const Vec2 grid = point / 0.56f;
  // Two square grids half a cell apart give staggered dots. Distances are in cells, so the radius
  // of 0.17 below is 0.17 * 0.56 = 0.095 in the pepper's units.
  const float nearest = std::min(glm::length(glm::fract(grid) - 0.5f), glm::length(glm::fract(grid + 0.5f) - 0.5f));
  const Color ground = Lerp(kViolet, kHotPink, SmoothStep(0.25f, -0.75f, point.y));
  return Lerp(ground, Color::Hex(0xFFD514), Coverage(nearest - 0.17f, 0.025f));
}

Layout FlamingChilies() {
  return {.kind = PepperKind::Chili,
          .pepperScale = {1.55f, 0.98f, 1.5f},
          .nod = 6,
          .berths = {{{-1.88f, 1.08f}, 5},
                     {{-0.94f, 1.13f}, 9},
                     {{0, 1.06f}, 4},
                     {{0.94f, 1.12f}, 8},
                     {{1.9f, 1.07f}, 5},
                     {{-1.86f, -1.14f}, 8},
                     {{-0.92f, -1.1f}, 3},
                     {{0.02f, -1.16f}, 8},
                     {{0.96f, -1.1f}, 4},
                     {{1.9f, -1.14f}, 7}},
          .crate = WoodenCrate,
          .pattern = Flames,
          .paint = kFire,
          .accent = kYellow,
          .emblem =
              "M4-50C8-22 38-14 38 16C38 38 20 50 0 50C-22 50-38 36-38 15C-38 0-30-10-22-20C-20-10-16-6-11-4"
              "C-15-22-10-40 4-50Z",
          .wall = Color::Hex(0xC9BDF5),
          .artist = {.skin = kSkinDark, .hair = Hair::Curly, .hat = Hat::Cap, .hatColor = kGreen, .shirt = kOrange}};
}

Layout DottedBells() {
  return {
      .kind = PepperKind::Bell,
      .pepperScale = Vec3(1.42f),
      .nod = 20,
      .berths = {{{-0.84f, 1.44f}, 10},
                 {{0.84f, 1.44f}, -10},
                 {{-1.62f, -0.04f}, 12},
                 {{0, -0.04f}, 0},
                 {{1.62f, -0.04f}, -12},
                 {{-0.84f, -1.52f}, -6},
                 {{0.84f, -1.52f}, 6}},
      .crate = MarketCrate,
      .pattern = Dots,
      .paint = kViolet,
      .accent = kHotPink,
      .emblem = "M0-48L14-17 48-14 23 9 30 43 0 26-30 43-23 9-48-14-14-17Z",
      .wall = Color::Hex(0xFFD9A0),
      .artist = {.hair = Hair::Pigtails, .hairColor = kOrangeLip, .glasses = true, .shirt = kGreen, .scarf = kYellow}};
}

}  // namespace

std::span<const Layout> Layouts() {
  // Built on the first call and kept in place: PaintJobOf and LabelOf pass a layout's address to
  // their cache, so callers must hand on these elements and not copies.
  static const Layout layouts[] = {FlamingChilies(), DottedBells()};
  return layouts;
}

}  // namespace zestivo::hot_paint
