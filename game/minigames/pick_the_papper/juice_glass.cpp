#include "game/minigames/pick_the_papper/juice_glass.h"

#include "game/art/model.h"
#include "game/art/shapes/solids.h"
#include "game/minigames/pick_the_papper/sushi_bar.h"

namespace zestivo::pick_the_papper {
namespace {

using namespace art;

constexpr Vec3 kPlace{-3.3f, kCounterTop, 1.5f};
constexpr float kRadius = 0.52f;
constexpr float kFoot = 0.75f;
constexpr float kFullHeight = 2;
/// With room for the peppers that are still in the air at the win.
constexpr float kRim = kFoot + 1.25f * kFullHeight;

Shape Stand() {
  const Shape foot =
      Lathe({{0.66f, 0, 0, kWood}, {0.66f, kFoot, 0.08f}, {0.5f, kFoot, 0, kPorcelain}, {0, kFoot - 0.02f}}, 18);
  const Shape marks = Capsule({-0.14f, 0, 0}, {0.14f, 0, 0}, 0.025f, 4)
                          .Moved({0, kFoot + kFullHeight / 5, -kRadius})
                          .Repeated(4, {0, kFullHeight / 5, 0});
  const Shape star = Extrusion(RoundCorners(StarOutline(5, 0.34f, 0.18f), 0.05f, 1), 0.1f).Painted(kCoin);
  const Shape straw =
      Tube({{0.1f, kFoot, 0.2f}, {0.2f, kRim, 0.3f}, {0.3f, kRim + 0.35f, 0.3f}, {0.7f, kRim + 0.5f, 0.3f}}, {0.07f},
           {.sides = 6, .steps = 3});
  return foot + marks + Torus(kRadius, 0.05f, 20, 6).Moved({0, kRim, 0}) + straw.Painted(kGreen) +
         star.Placed({0, kFoot + kFullHeight, -kRadius - 0.08f}, {20, 0, 0});
}

/// Its top is at y = 0. What has not risen yet is hidden in the foot and under the counter.
Shape JuiceColumn() {
  constexpr float kInside = kRadius - 0.05f;
  return Lathe({{kInside, -1.5f, 0, kRed}, {kInside, -0.04f, 0, kFlesh}, {kInside, 0.01f}, {0, 0.02f}}, 18);
}

Shape Plaque() {
  return Box({1.85f, 0.92f, 0.16f}, 0.08f, 2).Painted(kYellow) +
         Box({1.68f, 0.76f, 0.2f}, 0.08f, 2).Painted(kSlate, kSatin);
}

}  // namespace

Node& AddJuiceGlass(Node& set) {
  Node& glass = AddModel(set, "JuiceGlass", CachedMesh(Stand), {.position = kPlace, .euler = {0, 0, -3}});
  AddTrim(glass, "Glass", CachedMesh([] {
            return Lathe({{kRadius, kFoot}, {kRadius, kRim}}, 20);
          }),
          {}, Glass(kWhite, 0.35f));
  Node& scale = glass.AddChild("Scale", {.position = {0, kFoot, 0}, .scale = {1, kFullHeight, 1}});
  return AddTrim(scale, "Juice", CachedMesh(JuiceColumn), {}, {.glow = 0.4f});
}

Text3D& AddCounterSign(Node& set, std::string text) {
  Node& sign =
      AddTrim(set, "Sign", CachedMesh(Plaque), {.position = kPlace + Vec3(0.15f, 0.72f, -0.72f), .euler = {32, 0, 0}});
  return sign.AddChild("Count", {.position = {0, 0, -0.13f}})
      .Add<Text3D>({.text = std::move(text), .style = {.size = 0.66f}, .box = {1.55f, 0}});
}

}  // namespace zestivo::pick_the_papper
