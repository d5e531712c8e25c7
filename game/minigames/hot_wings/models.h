#pragma once

#include "engine/scene/node.h"
#include "game/art/shapes/shape.h"

namespace zestivo::hot_wings {

inline constexpr Color kSauce = Color::Hex(0xF03410);
inline constexpr float kBowlRadius = 2.3f;
inline constexpr float kBowlHeight = 1.3f;
inline constexpr float kBowlFloor = 0.3f;
/// From the bottle's middle to its mouth, and to its base.
inline constexpr float kBottleReach = 1.25f;

/// Golden, with the thick end at -y. A drumstick is about 1.7 long.
const art::Shape& DrumstickMeat();
art::Shape DrumstickBone();

/// Stands on y = 0.
art::Shape WingBowl();
/// The sauce in a full bowl, from the bowl's floor up.
art::Shape SaucePool();
art::Shape HotSauce();

/// A drumstick whose node shows the meat, so that its material's colour coats just that.
Node& AddDrumstick(Node& parent, const NodeSettings& placement);
/// From golden at 0 to glossy red at 1.
void ShowGlaze(Node& drumstick, float coat);

}  // namespace zestivo::hot_wings
