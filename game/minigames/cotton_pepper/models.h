#pragma once

#include "game/art/palette.h"
#include "game/art/shapes/shape.h"

namespace zestivo::cotton_pepper {

inline constexpr Color kCandyPink = Color::Hex(0xFF9CCB);
inline constexpr Color kCandyBlush = Color::Hex(0xFF6FAE);
inline constexpr Color kSugarRed = Color::Hex(0xFF3B30);

/// The machine's tub, centred on its floor at y = 0, with its rim at `kTubRim`.
inline constexpr float kTubRadius = 2.25f;
inline constexpr float kTubRim = 1.05f;
/// From the origin of a pack to its mouth, along its +y.
inline constexpr float kPackReach = 0.95f;
/// From the top of a stick, where the candy grows, to its foot.
inline constexpr float kStickLength = 2.1f;

art::Shape Tub();
/// The spinning head in the middle of the tub, standing on y = 0.
art::Shape Spinner();
/// The cart under the tub: its top is at y = 0, and it is centred on the origin.
art::Shape Cart();
/// A paper pack of pepper sugar, its mouth at +y.
art::Shape PepperSugarPack();
/// Hangs down from the origin.
art::Shape CandyStick();
/// A soft cluster of candy, about 1.6 across, centred on the origin.
art::Shape Fluff();
/// A finished candy on its stick, standing on y = 0.
art::Shape CandyOnStick(Color candy);

}  // namespace zestivo::cotton_pepper
