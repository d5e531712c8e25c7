/*
 * Builds the juice glass and its counter sign. The juice is a column under a scaled node, so its
 * level is set by moving it along local y, from 0 for empty to 1 for full.
 */
#include "game/minigames/pick_the_papper/juice_glass.h"

#include "game/art/model.h"
#include "game/art/shapes/solids.h"
#include "game/minigames/pick_the_papper/sushi_bar.h"

namespace zestivo::pick_the_papper {
namespace {

using namespace art;

constexpr Vec3 kPlace{-3.15f, kCounterTop, 1.5f};
constexpr float kRadius = 0.52f;
constexpr float kFoot = 0.5f;
constexpr float kFullHeight = 2.1f;
/// The glass stands taller than its full mark, as a glass does.
constexpr float kRim = kFoot + 1.2f * kFullHeight;

Shape Stand() {
  const Shape foot =
      Lathe({{0.66f, 0, 0, kWood}, {0.66f, kFoot, 0.08f}, {0.5f, kFoot, 0, kPorcelain}, {0, kFoot - 0.02f}}, 18);
  // Four marks at fifths of the full height, from 0.92 up to 2.18; the star at 2.6 takes the place
  // of the fifth.
  const Shape marks = Capsule({-0.14f, 0, 0}, {0.14f, 0, 0}, 0.025f, 4)
                          .Moved({0, kFoot + kFullHeight / 5, -kRadius})
                          .Repeated(4, {0, kFullHeight / 5, 0});
  const Shape star = Extrusion(RoundCorners(StarOutline(5, 0.34f, 0.18f), 0.05f, 1), 0.1f).Painted(kCoin);
  // A tinted far side sets the empty glass off from the wall.
  const Shape farSide = Lathe({{kRadius, kRim}, {kRadius, kFoot}}, 20).Painted(kSkyBlue.Lighter(0.35f));
  return foot + marks + Torus(kRadius, 0.05f, 20, 6).Moved({0, kRim, 0}) + farSide +
         star.Placed({0, kFoot + kFullHeight, -kRadius - 0.08f}, {20, 0, 0});
}

/// Its top is at y = 0. What has not risen yet is hidden in the foot and under the counter.
Shape JuiceColumn() {
  // Slightly narrower than the glass, so that the two surfaces do not coincide.
  constexpr float kInside = kRadius - 0.05f;
  return Lathe({{kInside, -1.5f, 0, kRed}, {kInside, -0.02f, 0, kRed.Lighter(0.2f)}, {kInside, 0.01f}, {0, 0.02f}}, 18);
}

Shape Plaque() {
  return Box({1.85f, 0.92f, 0.16f}, 0.08f, 2).Painted(kYellow) +
         Box({1.68f, 0.76f, 0.2f}, 0.08f, 2).Painted(kSlate, kSatin);
}

}  // namespace

Node& AddJuiceGlass(Node& set) {
  Node& glass =
      AddTrim(set, "JuiceGlass", CachedMesh(Stand), {.position = kPlace, .euler = {0, 0, -4}}, {.glow = 0.4f});
  // This profile runs from foot to rim, that of the tinted far side from rim to foot, so the two
  // surfaces face opposite ways.
  AddTrim(glass, "Glass", CachedMesh([] {
            return Lathe({{kRadius, kFoot}, {kRadius, kRim}}, 20);
          }),
          {}, Glass(kWhite, 0.12f));
  // Origin on the foot, one unit as tall as the full height: a local y of 0.5 puts the surface at
  // 0.5 + 1.05 = 1.55.
  Node& scale = glass.AddChild("Scale", {.position = {0, kFoot, 0}, .scale = {1, kFullHeight, 1}});
  return AddTrim(scale, "Juice", CachedMesh(JuiceColumn), {}, {.glow = 0.4f});
}

Text3D& AddCounterSign(Node& set, std::string text) {
  Node& sign = AddTrim(set, "Sign", CachedMesh(Plaque),
                       {.position = kPlace + Vec3(0.25f, kRim + 0.45f, 0.6f), .euler = {28, 0, 0}}, {.glow = 0.3f});
  // The dark panel ends 0.1 before the middle of the sign, so at -0.13 the number floats just in
  // front of it.
  return sign.AddChild("Count", {.position = {0, 0, -0.13f}})
      .Add<Text3D>({.text = std::move(text), .style = {.size = 0.66f}, .box = {1.55f, 0}});
}

}  // namespace zestivo::pick_the_papper
