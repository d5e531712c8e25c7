/*
 * Turns a kind of cargo into a load on the pallet. `KindOf` is the one table of model, scale, box
 * and juice, and `AddCargo`, `JuiceOf` and `MakeCargoMeshes` all read it. A load's node sits at
 * the middle of its box, while the junk models stand on y = 0, so `AddCargo` has to bring the two
 * together.
 */
#include "game/minigames/rolling_pepper/cargo.h"

#include <cmath>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/art/food/peppers.h"
#include "game/art/model.h"
#include "game/art/shapes/solids.h"

namespace zestivo::rolling_pepper {
namespace {

using namespace art;

constexpr Color kLeather = Color::Hex(0x7A4A2A);
constexpr Color kSole = Color::Hex(0x3A2A26);
constexpr Color kTin = Color::Hex(0xC9D3DE);
constexpr Color kLabel = Color::Hex(0x3E9C8E);
constexpr Color kStone = Color::Hex(0x8E8A94);
/// Everything on the pallet is a little larger than life, to read at a glance.
constexpr float kCargoScale = 1.2f;

/// An old boot with its toe towards +z, standing on y = 0.
Shape Boot() {
  // The parts are centred on their own origin, so the sole, 0.08 high, is raised by 0.04 to rest
  // on y = 0.
  return Box({0.36f, 0.08f, 0.68f}, 0.04f).Painted(kSole, kSatin).Moved({0, 0.04f, 0.02f}) +
         Ellipsoid({0.18f, 0.15f, 0.3f}, 12).Painted(kLeather, kSatin).Moved({0, 0.16f, 0.1f}) +
         Rod(0.16f, 0.34f, 0.06f, 12).Painted(kLeather, kSatin).Moved({0, 0.32f, -0.14f}) +
         Torus(0.155f, 0.03f, 14, 6).Painted(kSole, kSatin).Moved({0, 0.49f, -0.14f}) +
         Box({0.05f, 0.02f, 0.2f}, 0.01f).Painted(kPorcelain, kMatte).Placed({0, 0.3f, 0.02f}, {-35, 0, 0}) +
         Ball(0.03f, 6).Painted(kPorcelain, kMatte).Moved({0.06f, 0.36f, -0.03f}) +
         Ball(0.03f, 6).Painted(kPorcelain, kMatte).Moved({-0.06f, 0.36f, -0.03f});
}

/// An empty tin, dented and open, standing on y = 0.
Shape Can() {
  // The label's radius is 0.005 more than the tin's, so that it lies outside the metal and can be
  // seen.
  return Rod(0.21f, 0.5f, 0.03f, 16).Painted(kTin).Moved({0, 0.25f, 0}) +
         Rod(0.215f, 0.26f, 0.01f, 16).Painted(kLabel, kSatin).Moved({0, 0.25f, 0}) +
         Rod(0.17f, 0.02f, 0, 14).Painted(Color::Hex(0x5E6670), kSatin).Moved({0, 0.5f, 0}) +
         Box({0.12f, 0.18f, 0.02f}, 0.01f).Painted(kTin).Placed({0.05f, 0.58f, 0.12f}, {-30, 0, 0});
}

/// A lumpy grey stone, resting on y = 0.
Shape Rock() {
  return Ellipsoid({0.28f, 0.2f, 0.25f}, 12)
      .Warped([](Vec3 p) {
        const float bump = 1 + 0.12f * std::sin(p.x * 17 + p.z * 9) * std::cos(p.y * 13 - p.z * 7);
        return p * bump;
      })
      .PaintedBy([](Vec3 p) { return Lerp(kStone, Color::Hex(0xB8B4BE), SmoothStep(-0.1f, 0.2f, p.y)); }, kSatin)
      .Moved({0, 0.19f, 0});
}

struct Kind {
  PepperLook pepper;  ///< For peppers.
  // Peppers leave this out of their braces, which makes it null, and a null here is what selects
  // the pepper model.
  Shape (*bad)();     ///< For the rest.
  float scale = 1;
  Vec3 box;  ///< Around the model, standing on y = 0.
  Color juice = kRed;
};

Kind KindOf(Cargo cargo) {
  switch (cargo) {
    case Cargo::RedChili:
      return {.pepper = {PepperKind::Chili, kRed}, .scale = 0.55f, .box = {0.36f, 0.3f, 1.05f}, .juice = kRed};
    case Cargo::GreenChili:
      return {.pepper = {PepperKind::Chili, kGreen}, .scale = 0.55f, .box = {0.36f, 0.3f, 1.05f}, .juice = kGreen};
    case Cargo::Jalapeno:
      return {.pepper = {PepperKind::Jalapeno, kGreen}, .scale = 0.58f, .box = {0.45f, 0.4f, 0.85f}, .juice = kGreen};
    case Cargo::YellowBell:
      return {.pepper = {PepperKind::Bell, kYellow}, .scale = 0.58f, .box = Vec3(0.58f), .juice = kYellow};
    case Cargo::RedBell:
      return {.pepper = {PepperKind::Bell, kRed}, .scale = 0.58f, .box = Vec3(0.58f), .juice = kRed};
    case Cargo::PurpleBell:
      return {.pepper = {PepperKind::Bell, kPurple}, .scale = 0.58f, .box = Vec3(0.58f), .juice = kPurple};
    case Cargo::Boot:
      return {.bad = Boot, .box = {0.38f, 0.5f, 0.7f}, .juice = kLeather};
    case Cargo::Can:
      return {.bad = Can, .box = {0.44f, 0.52f, 0.44f}, .juice = kTin};
    case Cargo::Rock:
      return {.bad = Rock, .box = {0.56f, 0.4f, 0.5f}, .juice = kStone};
  }
  return {};
}

}  // namespace

PlatformObject& AddCargo(Node& pallet, Cargo cargo, Vec3 at, float yaw) {
  const Kind kind = KindOf(cargo);
  // The middle of the box is lifted by half its scaled height and a small gap: a boot 0.5 high
  // gives 1.2 * 0.5 / 2 + 0.01 = 0.31, so its underside starts 0.01 above the pallet.
  Node& node = pallet.AddChild(IsPepper(cargo) ? "Pepper" : "BadItem",
                               {.position = at + Vec3(0, kCargoScale * kind.box.y / 2 + 0.01f, 0),
                                .euler = {0, yaw, 0},
                                .scale = Vec3(kCargoScale)});
  if (kind.bad) {
    // Lowered by half the box, so that the foot of the model meets the box's underside.
    AddModel(node, "Model", CachedMesh(kind.bad), {.position = {0, -kind.box.y / 2, 0}});
  } else {
    AddPepper(node, kind.pepper, {.scale = Vec3(kind.scale)});
  }
  // The box is given unscaled, since the node's scale enlarges it along with the model.
  node.Add<BoxCollider>({.size = kind.box, .surface = {.friction = 0.5f}});
  // With x and z frozen a load can slide and turn about the upright axis but cannot tip over.
  node.Add<RigidBody>({.mass = 1,
                       .damping = 0.2f,
                       .angularDamping = 0.8f,
                       .frozenRotation = {.x = true, .z = true},
                       .sleepThreshold = 0});
  // `IsPepper` sets the worth here and `kind.bad` chose the model, so the two must agree for any
  // new cargo.
  return node.Add<PlatformObject>({.positiveConsumable = IsPepper(cargo)});
}

Color JuiceOf(Cargo cargo) { return KindOf(cargo).juice; }

void MakeCargoMeshes() {
  // The kinds are listed by hand, so a new one must be added here too, or its mesh is first asked
  // for in `AddCargo`.
  for (Cargo cargo : {Cargo::RedChili, Cargo::GreenChili, Cargo::Jalapeno, Cargo::YellowBell, Cargo::RedBell,
                      Cargo::PurpleBell, Cargo::Boot, Cargo::Can, Cargo::Rock}) {
    const Kind kind = KindOf(cargo);
    if (kind.bad) {
      CachedMesh(kind.bad);
    } else {
      PepperMesh(kind.pepper);
    }
  }
}

}  // namespace zestivo::rolling_pepper
