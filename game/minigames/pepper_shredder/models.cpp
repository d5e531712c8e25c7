/*
 * Builds the grating board's meshes from simple solids. The grater, bowl and heap come back as
 * shapes for the caller to cache, while the seed and the pepper come back as cached meshes. The
 * pepper holds two poses in one mesh, so that grating it changes a blend weight and builds no new
 * geometry.
 */
#include "game/minigames/pepper_shredder/models.h"

#include "engine/render/mesh.h"
#include "game/art/model.h"
#include "game/art/palette.h"
#include "game/art/props/kitchenware.h"
#include "game/art/shapes/solids.h"

namespace zestivo::pepper_shredder {

using namespace art;

Shape Grater() {
  constexpr int kRows = 4;
  constexpr int kColumns = 9;
  const Shape plate = Box({kBladeHalf.x * 2, 0.06f, kBladeHalf.y * 2}, 0.03f).Painted(kSteel, kGlossy);
  // Raised teeth with a dark slot behind each, in staggered rows.
  Shape teeth;
  for (int row = 0; row < kRows; ++row) {
    const float z = -kBladeHalf.y + 0.18f + row * (kBladeHalf.y * 2 - 0.36f) / (kRows - 1);
    const float offset = row % 2 ? 0.12f : -0.12f;
    for (int column = 0; column < kColumns; ++column) {
      const float x = offset - kBladeHalf.x + 0.3f + column * (kBladeHalf.x * 2 - 0.6f) / (kColumns - 1);
      teeth += Box({0.16f, 0.05f, 0.07f}, 0.02f).Moved({x, 0.04f, z}).Painted(kSlate, kSatin);
      teeth += Ellipsoid({0.09f, 0.035f, 0.05f}, 6).Moved({x, 0.05f, z - 0.07f}).Painted(kPorcelain, kGlossy);
    }
  }
  const Shape rim = Box({kBladeHalf.x * 2 + 0.12f, 0.1f, 0.12f}, 0.04f).Moved({0, 0.02f, kBladeHalf.y}) +
                    Box({kBladeHalf.x * 2 + 0.12f, 0.1f, 0.12f}, 0.04f).Moved({0, 0.02f, -kBladeHalf.y});
  const Shape grip = Capsule({kBladeHalf.x + 0.15f, 0, 0}, {kBladeHalf.x + 0.75f, 0.1f, 0}, 0.17f, 12);
  const Shape leg = Capsule({kBladeHalf.x - 0.05f, 0, kBladeHalf.y - 0.05f},
                            {kBladeHalf.x + 0.12f, -kBladeHeight + 0.08f, kBladeHalf.y + 0.12f}, 0.06f, 8);
  const Shape foot = Ball(0.1f, 8).Moved({kBladeHalf.x + 0.12f, -kBladeHeight + 0.08f, kBladeHalf.y + 0.12f});
  const Shape legs = (leg + foot).Paired() + (leg + foot).Paired().Scaled({1, 1, -1});
  const Shape steel = (plate + rim).Painted(kSteel, kGlossy) + legs.Painted(kSteel.Darker(0.15f), kSatin);
  // Everything above is built around the blade at y = 0; this lift brings the centres of the feet
  // to 0.08 above the ground.
  return (steel + teeth + grip.Paired().Painted(kWood.Darker(0.1f), kSatin)).Moved({0, kBladeHeight, 0});
}

Shape ShredBowl() {
  const Color enamel = Color::Hex(0x3F8FD8);
  return Bowl(enamel).Scaled({1.6f, 1.35f, 1.6f});
}

Shape ShredHeap(Color skin) {
  Shape heap = Ellipsoid({1.05f, 0.5f, 1.05f}, 14).Moved({0, 0.3f, 0}).Painted(Lerp(kFlesh, skin, 0.45f), kSatin);
  constexpr int kStrips = 44;
  // Curled strips on the mound, laid by a fixed pattern so that the mesh can be cached.
  for (int i = 0; i < kStrips; ++i) {
    const float angle = i * 2.39996f;
    // The square root spreads the strips evenly over the area instead of crowding the middle:
    // reach runs from about 0.24 for the first strip to 0.995 for the last.
    const float reach = 0.15f + 0.85f * std::sqrt((i + 0.5f) / kStrips);
    // Strips follow the mound's own curve, with its centre at 0.3 and a half height of 0.5: from
    // about 0.79 near the middle down to 0.35 at the rim.
    const Vec3 at{std::cos(angle) * reach, 0.3f + 0.5f * std::sqrt(std::max(0.0f, 1 - reach * reach)),
                  std::sin(angle) * reach};
    const Vec3 along = Vec3(std::cos(angle * 1.7f), 0.2f, std::sin(angle * 1.7f)) * 0.22f;
    const Color color = i % 3 == 0 ? kFlesh : i % 3 == 1 ? skin : skin.Lighter(0.15f);
    heap += Capsule(at - along, at + along, 0.075f, 6).Painted(color, kGlossy);
  }
  return heap;
}

MeshPtr SeedMesh() {
  return CachedMesh([] { return Ellipsoid({0.1f, 0.035f, 0.075f}, 8).Painted(kSeed, kGlossy); });
}

MeshPtr GratedPepperMesh(const PepperLook& look, float height, float stub) {
  // An input that changes the mesh must be in the key after the lambda, or peppers that differ
  // would share one mesh.
  return Cached(
      [&] {
        const Shape lying = look.kind == PepperKind::Bell ? Pepper(look) : Pepper(look).Turned({-90, 0, 0});
        const Bounds lyingBounds = lying.Data().ComputeBounds();
        const float scale = height / lyingBounds.Size().y;
        // The move comes before the scaling, so the lowest point lands on y = 0 and stays there.
        const Shape whole =
            lying.Moved(-Vec3(lyingBounds.Center().x, lyingBounds.min.y, lyingBounds.Center().z)).Scaled(scale);
        // What lies below the last cut gathers onto it, so that the shoulders and the stem keep their shape throughout.
        const float cut = height * (1 - stub);
        // With a height of 5 and a stub of 0.2 the cut is at 4: a point at 3 rises to 4, one at
        // 4.5 stays. Only positions change, so the two poses keep matching vertices for the blend
        // shape.
        const Shape left = whole.Warped([cut](Vec3 p) { return Vec3(p.x, std::max(p.y, cut), p.z); });
        auto mesh = std::make_shared<Mesh>(left.Data());
        mesh->AddBlendShape("Whole", whole.Data());
        return MeshPtr(mesh);
      },
      look.kind, look.color, look.detail, height, stub);
}

}  // namespace zestivo::pepper_shredder
