/*
 * Builds the case of a layout: frame, coloured bands, back panel and colliders. The bars and the
 * wall colliders come from the same rails, so what is seen and what bales hit stay in step. Meshes
 * are cached by the layout's address, so a layout must stay where it is, as those in the static
 * list do.
 */
#include "game/minigames/pull_the_pin_peppers/bales/cash_case.h"

#include "game/art/shapes/solids.h"
#include "game/minigames/pull_the_pin_peppers/bales/bottleneck.h"

namespace zestivo::pull_the_pin_peppers::bales {
namespace {

using namespace art;

constexpr float kWallRadius = 0.16f;
constexpr float kDepth = 1.05f;
/// Just above the lower end of every spout.
constexpr float kThroatHeight = 6.1f;
constexpr Color kFrame = Color::Hex(0x8C9BB8);
constexpr Color kBrass = Color::Hex(0xE9B949);

std::vector<Rail> RailsOf(const Layout& layout) {
  // The qualified name is needed, since a plain RailsOf would find this function and not the
  // shared one.
  return pull_the_pin_peppers::RailsOf(layout.hull, layout.saddle, layout.dividers);
}

Shape Frame(const Layout& layout) {
  Shape frame;
  for (const Wall& wall : WallsOf(RailsOf(layout))) {
    // The gradient runs across the bar's own thickness before it is placed: y from -0.16 to 0.16
    // maps to 0 to 1. Its 0.32 is twice kWallRadius and must change with it.
    const Shape bar =
        Box({wall.Length(), 2 * kWallRadius, kDepth}, 0.1f)
            .PaintedBy([](Vec3 p) { return Lerp(kFrame.Darker(0.2f), kFrame.Lighter(0.3f), p.y / 0.32f + 0.5f); },
                       kSatin);
    frame += bar.Placed(wall.Middle(), wall.Euler());
  }
  const Shape rivet = Ball(0.09f, 8).Painted(kBrass, kGlossy).Moved({0, 0, -kDepth / 2 - 0.02f});
  for (const Rail& rail : RailsOf(layout)) {
    // A cap at each corner covers the joint where two bars meet.
    for (const Vec2& corner : rail)
      frame += (Rod(0.2f, kDepth + 0.06f, 0.06f, 12).Painted(kFrame.Darker(0.3f), kSatin).Turned({-90, 0, 0}) + rivet)
                   .Moved({corner, 0});
  }
  return frame;
}

/// Green arrows over the suitcase, and warning stripes over the shredder.
Shape Bands(const Layout& layout) {
  const Shape arrow = Extrusion(RoundCorners({{-0.24f, 0.13f}, {0.24f, 0.13f}, {0, -0.17f}}, 0.07f), 0.08f, 0.02f);
  const Shape safe = Box({2, 0.5f, kDepth + 0.36f}, 0.16f, 2).Painted(kGreen) +
                     arrow.Painted(kPorcelain).Moved({-0.55f, 0, -kDepth / 2 - 0.18f}).Repeated(3, kRight * 0.55f);
  // Adding 10 keeps the remainder positive. At y = 0, x = 0.1 gives 0.1 and is yellow, while x =
  // 0.3 gives 0.3 and is dark.
  const Shape danger = Box({2, 0.5f, kDepth + 0.36f}, 0.16f, 2).PaintedBy([](Vec3 p) {
    return std::fmod(p.x - p.y + 10, 0.5f) < 0.25f ? kYellow : kOutline;
  });
  return safe.Moved({layout.Spout(layout.suitcaseSide), 0}) + danger.Moved({layout.Spout(layout.ShredderSide()), 0});
}

Shape BackPanel(const Layout& layout) {
  // The hull runs from the left foot over to the right one and the saddle runs back from right to
  // left, so joined they close into one outline. A saddle listed the other way would make it cross
  // itself.
  Rail outline = layout.hull;
  outline.insert(outline.end(), layout.saddle.begin(), layout.saddle.end());
  const auto tint = [](Vec3 p) {
    // Zero in the middle of a diamond and one at the far corners: (0.5, 0) gives 0 and the dark
    // blue, (0, 0) gives 1 and the light one. Adding 20 keeps both remainders positive down to the
    // lowest x - y, about -17.
    const float diamonds =
        std::abs(std::fmod(p.x + p.y + 20, 1.0f) - 0.5f) + std::abs(std::fmod(p.x - p.y + 20, 1.0f) - 0.5f);
    return Lerp(Color::Hex(0x3F5A9A), Color::Hex(0x5873B8), SmoothStep(0.36f, 0.44f, diamonds))
        .Lighter(0.04f * (p.y - 5));
  };
  return Extrusion(outline, 0.1f).Moved({0, 0, kDepth / 2}).PaintedBy(tint, kSatin);
}

void AddColliders(Node& frame, const Layout& layout) {
  AddWallColliders(frame, RailsOf(layout), kWallRadius);
  // Both spouts get a throat, so bales slip through whichever side the suitcase is on.
  for (const Side side : {Side::Left, Side::Right}) {
    AddThroat(frame, layout.Spout(side).x, kThroatHeight).Add<Bottleneck>(Bottleneck::Settings{});
  }
}

}  // namespace

void AddCashCase(Node& level, const Layout& layout) {
  Node& frame = AddModel(level, "Case", CachedMesh([&] { return Frame(layout) + Bands(layout); }, &layout));
  AddModel(frame, "Back", CachedMesh([&] { return BackPanel(layout); }, &layout), {}, {.glow = 0.35f});
  AddColliders(frame, layout);
}

}  // namespace zestivo::pull_the_pin_peppers::bales
