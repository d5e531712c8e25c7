/*
 * Dresses the room around the case. The wall's texture is painted in code from the layout's
 * colour, and each prop is a cached mesh. The door, wheel and lamp are modelled about their own
 * origins and placed by AddCountingRoom, while the desk is modelled straight in room coordinates.
 * The side of the shredder decides which way round the door, lamp and coins go.
 */
#include "game/minigames/pull_the_pin_peppers/bales/counting_room.h"

#include "game/art/cache.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/props/treasure.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"
#include "game/minigames/pull_the_pin_peppers/bales/receptacles.h"

namespace zestivo::pull_the_pin_peppers::bales {
namespace {

using namespace art;

constexpr float kFloor = -2.2f;
constexpr float kWallZ = 3.6f;
constexpr Color kBrassy = Color::Hex(0xE9B949);
constexpr Color kMahogany = Color::Hex(0x8E4A2F);

/// Two by two small doors, each with a keyhole and a number plate, lit from the upper left.
TexturePtr DepositBoxes(Color paint) {
  // Cached by paint, so each wall colour gets its own texture. The lambdas copy the colour and so
  // do not depend on this call's argument.
  return Cached(
      [paint] {
        return PaintTexture(256, [paint](Vec2 uv) {
          // Each door has coordinates from -0.5 to 0.5 about its middle: uv (0.3, 0.8) doubles to
          // (0.6, 1.6) and lands at (0.1, 0.1).
          const Vec2 cell = glm::fract(uv * 2.0f) - 0.5f;
          const auto door = [](Vec2 p) { return RoundedRectDistance(p, {0.44f, 0.44f}, 0.06f); };
          const float inside = Coverage(door(cell), 0.012f);
          Color color = Lerp(paint.Darker(0.3f), paint.Lighter(0.06f * (cell.y + 0.5f)), inside);
          // A bevel made from two offset copies of the door. What lies inside the door but outside
          // the copy shifted to the lower right is its upper left edge, which is lightened; the
          // next line darkens the opposite edge in the same way.
          color = color.Lighter(0.3f * inside * (1 - Coverage(door(cell + Vec2(-0.012f, 0.014f)), 0.02f)));
          color = color.Darker(0.12f * inside * (1 - Coverage(door(cell - Vec2(-0.012f, 0.014f)), 0.02f)));
          const float plate = RoundedRectDistance(cell - Vec2(0, 0.24f), {0.14f, 0.05f}, 0.02f);
          color = Lerp(color, kBrassy.Lighter(0.1f), Coverage(plate, 0.008f));
          const float keyhole = glm::length(cell - Vec2(0, -0.1f)) - 0.045f;
          // Taking 0.03 off the distance widens the circle from 0.045 to 0.075. The hole is
          // painted after it, which leaves a brass ring.
          color = Lerp(color, kBrassy, Coverage(keyhole - 0.03f, 0.008f));
          return Lerp(color, kOutline.Lighter(0.2f), Coverage(keyhole, 0.006f));
        });
      },
      paint);
}

// The door and its wheel are modelled lying flat, facing up, and stood up to face -z.
constexpr Vec3 kStoodUp{-90, 0, 0};

/// Centred on the origin, 3.2 in radius.
Shape VaultDoor() {
  const Shape rim = Rod(3.2f, 0.5f, 0.2f, 40).Painted(kSteel.Darker(0.2f), kSatin);
  // Thicker than the rim by 0.2, so it stands 0.1 proud of it on either side.
  const Shape face = Rod(2.75f, 0.7f, 0.15f, 40).Painted(kSteel, kGlossy);
  const Shape rings = Torus(2.1f, 0.06f, 40, 6).Painted(kSteel.Darker(0.12f), kSatin).Moved(kUp * 0.36f);
  // Each bolt reaches from 2.35 to 2.95, across the edge of the face at 2.75 and onto the rim.
  // Twelve make one every 30 degrees.
  const Shape bolts = Capsule({0, 0.32f, 2.35f}, {0, 0.32f, 2.95f}, 0.13f, 8).Painted(kSteel.Lighter(0.3f)).Ringed(12);
  const Shape hub = Rod(0.55f, 0.3f, 0.1f, 20).Painted(kBrassy).Moved(kUp * 0.45f);
  return (rim + face + rings + bolts + hub).Turned(kStoodUp);
}

Shape VaultWheel() {
  // The grips sit at 1.45, where a ball of radius 0.2 still overlaps the ring at 1.25.
  const Shape wheel = Torus(1.25f, 0.12f, 32, 8) + Capsule(kZero, {0, 0, 1.25f}, 0.09f, 6).Ringed(6) +
                      Ball(0.2f, 10).Moved({0, 0, 1.45f}).Ringed(6);
  return wheel.Painted(kBrassy).Turned(kStoodUp);
}

Shape Desk() {
  // Half its thickness below kDeskTop, so the upper surface is exactly at the height where the
  // props stand.
  const Shape top =
      Box({13, 0.3f, 3.2f}, 0.1f).Painted(kMahogany.Lighter(0.15f), kSatin).Moved({0, kDeskTop - 0.15f, -0.1f});
  const Shape blotter =
      Box({12.2f, 0.04f, 2.6f}, 0.02f).Painted(Color::Hex(0x2F7D4F), kMatte).Moved({0, kDeskTop, -0.1f});
  // Fills the space from the floor to the underside of the top, 0.3 below kDeskTop, whatever those
  // two heights are.
  const Shape front = Box({12.8f, kDeskTop - kFloor - 0.3f, 0.2f})
                          .Painted(kMahogany, kSatin)
                          .Moved({0, (kDeskTop + kFloor) / 2 - 0.15f, -1.55f});
  // Seven panels from -5.25 in steps of 1.75 end at 5.25, so the row is centred.
  const Shape panels = Box({1.5f, 1.6f, 0.1f}, 0.06f)
                           .Painted(kMahogany.Lighter(0.08f), kSatin)
                           .Moved({-5.25f, -0.85f, -1.68f})
                           .Repeated(7, kRight * 1.75f);
  const Shape trim = Box({12.9f, 0.1f, 0.12f}, 0.04f).Painted(kBrassy).Moved({0, kDeskTop - 0.32f, -1.66f});
  return top + blotter + front + panels + trim;
}

/// A green-shaded desk lamp, standing on y = 0.
Shape Lamp() {
  const Shape stand =
      Rod(0.35f, 0.08f, 0.03f, 16).Painted(kBrassy) + Capsule(kZero, {0, 1.1f, 0}, 0.05f, 6).Painted(kBrassy);
  const Shape shade =
      Lathe({{0.08f, 0.3f, 0, Color::Hex(0x1F8A55)}, {0.62f, 0.05f, 0.04f}, {0.64f, -0.02f}, {0, -0.02f}}, 20)
          .Scaled({1, 1, 0.55f});
  return stand + shade.Moved({0, 1.15f, 0});
}

// The glow sits at the lower rim of the shade, 1.15 - 0.02 = 1.13, and is a little smaller than
// the opening.
void AddLight(Node& lamp) {
  AddTrim(lamp, "Glow", CachedMesh([] {
            return Ellipsoid({0.55f, 0.06f, 0.3f}, 16).Painted(Color::Hex(0xFFF3B8));
          }),
          {.position = {0, 1.13f, 0}}, {.glow = 1});
}

}  // namespace

void AddCountingRoom(Node& level, const Layout& layout) {
  Node& room = level.AddChild("Room");
  // With the shredder on the right the sign is 1: the door stands at x = -5.5 and the coins at
  // -4.2, on the suitcase's side, and the lamp at 4.1. On the left, all three swap over.
  const float shredderSign = layout.ShredderSide() == Side::Left ? -1 : 1;
  AddWall(room, {DepositBoxes(layout.wall), {0, 8, kWallZ}, {34, 26}, 3.4f});
  AddFloor(room, {Checker(kCream, kSand), {0, kFloor, -4}, {34, 16}, 2.4f});
  Node& door =
      AddModel(room, "VaultDoor", CachedMesh(VaultDoor), {.position = {-5.5f * shredderSign, 4.6f, kWallZ - 0.3f}});
  // A node of its own, so that the wheel turns while the door stays still. The mesh is already
  // stood up, hence the forward axis.
  AddModel(door, "Wheel", CachedMesh(VaultWheel), {.position = {0, 0, -0.75f}})
      .Add<Spin>({.degreesPerSecond = 12 * shredderSign, .axis = kForward});
  AddModel(room, "Desk", CachedMesh(Desk));
  Node& lamp = AddModel(room, "Lamp", CachedMesh(Lamp),
                        {.position = {4.1f * shredderSign, kDeskTop, 0.7f}, .euler = {0, -20 * shredderSign, 0}});
  AddLight(lamp);
  AddModel(room, "Coins", CachedMesh([] {
             return HeapOfCoins({0.9f, 0.45f, 0.5f}, 18, 0.34f, 3);
           }),
           {.position = {-4.2f * shredderSign, kDeskTop, -0.5f}});
}

}  // namespace zestivo::pull_the_pin_peppers::bales
