#pragma once

#include <string>
#include <vector>

#include "game/art/food/peppers.h"
#include "game/art/shapes/shape.h"

// The stand's own models. Ducks swim towards -x and face the player at -z.
namespace zestivo::pepper_shoot {

/// A pepper that a duck wears for a head: one for each item.
struct HeadLook {
  std::string name;
  art::PepperLook pepper;
  Color beak;
  bool shades = false;  ///< Dark glasses in place of round eyes.
};

const std::vector<HeadLook>& HeadLooks();

/// A rubber duck without its head, floating with its waterline at y = 0.
art::Shape DuckBody(Color body, Color wing);
/// The face on the pepper: eyes or shades, and a beak. Around the origin, which is the pepper's middle.
art::Shape HeadFace(const HeadLook& look);
/// Where a head sits on the body.
inline constexpr Vec3 kNeck{-0.25f, 0.95f, -0.05f};

/// A fat balloon of water with its knot at +y.
art::Shape WaterBag();

/// The cannon's parts: the pedestal, the yoke that turns, and the barrel that pitches, which points along -z.
art::Shape CannonPedestal();
art::Shape CannonYoke();
art::Shape CannonBarrel();
/// The muzzle's distance from the pitching axis.
inline constexpr float kBarrelLength = 1.9f;

/// A ring with four ticks, lying in the xy plane.
art::Shape Crosshair();
/// A white edge round the crosshair, so that it shows against the stand's red stripes too.
art::Shape CrosshairOutline();

}  // namespace zestivo::pepper_shoot
