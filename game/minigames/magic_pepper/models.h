#pragma once

#include "game/art/shapes/shape.h"

// The workshop's own things. Each faces -z, towards the viewer.
namespace zestivo::magic_pepper {

inline constexpr Color kMagic = Color::Hex(0xC45BFF);
inline constexpr Color kMagicPink = Color::Hex(0xFF6FD8);
inline constexpr Color kGold = Color::Hex(0xFFC93C);
inline constexpr Color kRobe = Color::Hex(0x4B3FC9);
inline constexpr Color kBrew = Color::Hex(0x7DF25A);

/// Stands on the origin, with its spout bent towards +z and ending at `kSpoutTip`.
art::Shape Flask();
inline constexpr Vec3 kSpoutTip{0, 1.78f, 0.62f};

/// Sits on y = 0 of a head of radius 1, with its tip flopping back.
art::Shape WizardHat();
/// Hangs from the chin of a head of radius 1 centred on the origin.
art::Shape Beard();
/// Held along y, with the star at +y.
art::Shape Wand();
inline constexpr float kWandReach = 1.05f;

/// The pot, standing on y = 0; its brew lies at `kBrewHeight`.
art::Shape Cauldron();
art::Shape Brew();
inline constexpr float kBrewHeight = 1.2f;

/// A round cushion with tassels on a little golden stand, whose top is at `kStandHeight`.
art::Shape Stand();
inline constexpr float kStandHeight = 1.05f;

/// One star of the meter, 1 from its middle to each tip.
art::Shape MeterStar();

}  // namespace zestivo::magic_pepper
