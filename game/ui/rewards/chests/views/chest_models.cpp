/*
 * Builds the meshes of a chest by adding up painted primitives. The body and the hoard are laid
 * out in the chest's own space, standing on y = 0, while the lid and its jewels are laid out about
 * the hinge, so that turning the lid's node swings it open. Lid and strap share one vault shape
 * and one flattening factor, which the rivets must follow to stay on the surface.
 */
#include "game/ui/rewards/chests/views/chest_models.h"

#include "game/art/palette.h"
#include "game/art/props/treasure.h"
#include "game/art/shapes/solids.h"

namespace zestivo::art {
namespace {

constexpr float kWidth = 1.86f;
constexpr float kDepth = 1.2f;
// The chest's middle as seen from the hinge: the lid's node sits at z = 0.62 and this shifts the
// mesh by -0.62, so a shut lid is centred over the body.
constexpr Vec3 kLidMiddle{0, 0, -kChestHinge.z};

Shape Band(float y) { return Box({kWidth + 0.16f, 0.17f, kDepth + 0.16f}, 0.07f).Painted(kCoin).Moved({0, y, 0}); }

Shape Rivet(Vec3 place) { return Ball(0.06f, 6).Painted(kSeed).Moved(place); }

/// A slice of a barrel that lies along x, between two angles above the front.
Shape Vault(float width, float radius, float fromDegrees, float toDegrees, int steps) {
  // The outline starts just below the axis and then follows the arc, which gives a solid wedge.
  // The first stave of the lid runs from 0 to 36 degrees in two steps, with points at 0, 18 and
  // 36.
  std::vector<Vec2> outline{{0, -0.01f}};
  for (int i = 0; i <= steps; ++i) {
    const float angle = Radians(Lerp(fromDegrees, toDegrees, 1.0f * i / steps));
    outline.push_back(radius * Vec2(std::cos(angle), 0.92f * std::sin(angle)));
  }
  return Extrusion(std::move(outline), width, 0.05f).Turned({0, 90, 0});
}

Shape Lock() {
  const Shape shield =
      Extrusion(RoundCorners({{-0.29f, 0.3f}, {0.29f, 0.3f}, {0.29f, -0.2f}, {0, -0.38f}, {-0.29f, -0.2f}}, 0.1f, 2),
                0.18f, 0.06f);
  const Shape keyhole = Ellipsoid({0.1f, 0.1f, 0.03f}, 8).Moved({0, 0.05f, 0}) +
                        Ellipsoid({0.055f, 0.15f, 0.03f}, 6).Moved({0, -0.08f, 0});
  return shield.Painted(kCoin.Lighter(0.25f)) + keyhole.Painted(kOutline, kMatte).Moved({0, 0, -0.09f});
}

}  // namespace

Shape ChestBody(Color wood) {
  Shape body = Band(0.085f) + Band(0.81f) + Lock().Moved({0, 0.6f, -kDepth / 2 - 0.08f});
  body += Box({kWidth, 0.33f, kDepth}, 0.06f).Painted(wood.Darker(0.12f)).Moved({0, 0.29f, 0});
  body += Box({kWidth, 0.33f, kDepth}, 0.06f).Painted(wood).Moved({0, 0.6f, 0});
  const Shape strap = Box({0.22f, 0.7f, kDepth + 0.1f}, 0.05f).Painted(kCoin).Moved({0.68f, 0.45f, 0}) +
                      Rivet({0.68f, 0.45f, -kDepth / 2 - 0.05f});
  // A dark sheet at the height of the hinge passes for the hollow; the hoard is moved to the same
  // height and lies on it.
  const Shape inside = Sheet({kWidth - 0.1f, kDepth - 0.1f}).Painted(wood.Darker(0.6f), kMatte);
  return body + strap.Paired() + inside.Placed({0, 0.9f, 0}, {90, 0, 0});
}

Shape ChestLid(Color wood) {
  constexpr float kRadius = kDepth / 2;
  constexpr int kStaves = 5;
  Shape lid = Band(0.09f);
  for (int i = 0; i < kStaves; ++i) {
    const Shape stave = Vault(kWidth, kRadius, 180.0f * i / kStaves, 180.0f * (i + 1) / kStaves, 2);
    // Staves 0, 2 and 4 keep the plain colour, so the front and back edges match.
    lid += stave.Painted(i % 2 == 0 ? wood : wood.Lighter(0.1f)).Moved({0, 0.15f, 0});
  }
  Shape strap = Vault(0.23f, kRadius + 0.06f, 0, 180, 10).Painted(kCoin);
  for (const float degrees : {30.0f, 75.0f}) {
    // The negative cosine puts both rivets on the front half. Their radius is 0.01 less than the
    // strap's, so they sit slightly sunk in it.
    strap += Rivet((kRadius + 0.05f) * Vec3(0, 0.92f * std::sin(Radians(degrees)), -std::cos(Radians(degrees))));
  }
  const Shape lining =
      (Sheet({kWidth - 0.16f, kDepth - 0.16f})
           .PaintedBy([&](Vec3 p) { return wood.Darker(0.3f + 0.4f * p.y); }, kMatte) +
       Extrusion(StarOutline(5, 0.34f, 0.17f), 0.06f).Painted(kCoin).Placed({0, -0.12f, 0}, {0, 0, 180}))
          .Turned({-90, 0, 0});
  return (lid + strap.Moved({0.68f, 0.15f, 0}).Paired() + lining).Moved(kLidMiddle);
}

Shape ChestHoard() {
  return (HeapOfCoins({0.85f, 0.4f, 0.52f}, 16, 0.42f, 3) +
          Gem(kRed).Placed({-0.45f, 0.42f, -0.15f}, {-20, 0, 25}, 0.42f) +
          Gem(kSkyBlue).Placed({0.5f, 0.36f, -0.2f}, {-20, 0, -25}, 0.36f))
      .Moved({0, kChestHinge.y, 0});
}

Shape ChestJewels() {
  const Shape stone = Torus(0.25f, 0.06f, 12, 5).Painted(kCoin) + Gem(kMint).Scaled(0.5f);
  // This lies on the vault: 0.56 is 0.41 above the staves' base, and with 0.42 towards the front
  // that is close to the radius of 0.6, at about 45 degrees, hence the tilt.
  return stone.Placed(kLidMiddle + Vec3(0, 0.56f, -0.42f), {-45, 0, 0});
}

}  // namespace zestivo::art
