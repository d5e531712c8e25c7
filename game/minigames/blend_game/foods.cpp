/*
 * Builds the foods' meshes and measures their height. FoodMesh and FoodHeight both start from
 * Upright, so the height always fits the standing mesh.
 */
#include "game/minigames/blend_game/foods.h"

namespace zestivo::blend_game {
namespace {

using namespace art;

/// What is left of the height, and what the width gains, when nothing remains.
constexpr float kMashHeight = 0.06f;
constexpr float kMashSpread = 1.3f;

/// The long peppers point down, their stems up.
Shape Upright(const Food& food) {
  const Shape pepper = Pepper({food.kind, food.color, Detail::Hero});
  const Vec3 euler = food.kind == PepperKind::Bell ? Vec3(0, food.yaw, 0) : Vec3(-90, food.yaw, 0);
  const Shape turned = pepper.Placed(kZero, euler, food.scale);
  const Bounds bounds = turned.Data().ComputeBounds();
  // Measured after turning and scaling, so the food is centred on the y axis with its lowest point
  // at 0 whatever its yaw.
  return turned.Moved({-bounds.Center().x, -bounds.min.y, -bounds.Center().z});
}

}  // namespace

MeshPtr FoodMesh(const Food& food) {
  return Cached(
      [&] {
        const Shape whole = Upright(food);
        const float top = whole.Data().ComputeBounds().max.y;
        // Heights shrink towards the top, which stays put: with a top of 2, the bottom goes from 0
        // to 2 - 2 * 0.06 = 1.88. A falling "Whole" weight thus draws the cut end upwards.
        const Shape mash = whole.Warped(
            [top](Vec3 p) { return Vec3(p.x * kMashSpread, top - (top - p.y) * kMashHeight, p.z * kMashSpread); });
        auto mesh = std::make_shared<Mesh>(mash.Data());
        mesh->AddBlendShape("Whole", whole.Data());
        return MeshPtr(mesh);
      },
      food.kind, food.color, food.scale, food.yaw);
}

float FoodHeight(const Food& food) {
  // Colour is not in the key, so foods that differ only in colour share one height.
  return Cached([&] { return Upright(food).Data().ComputeBounds().max.y; }, food.kind, food.scale, food.yaw);
}

MeshPtr WaitingFoodMesh(const Food& food) {
  return CachedMesh(
      [&] {
        const PepperLook look{food.kind, food.color, Detail::Prop};
        return food.kind == PepperKind::Bell ? Pepper(look) : Pepper(look).Turned({0, 90, 0});
      },
      food.kind, food.color);
}

}  // namespace zestivo::blend_game
