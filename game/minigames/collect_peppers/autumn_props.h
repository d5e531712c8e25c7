#pragma once

#include "engine/animation/particle_settings.h"
#include "game/art/shapes/shape.h"

namespace zestivo::collect_peppers {

// Things for an autumn garden. Each stands on y = 0.

inline constexpr Color kLeafColors[] = {Color::Hex(0xFFB347), Color::Hex(0xF98B4B), Color::Hex(0xFFD666),
                                        Color::Hex(0xEE6F57)};

/// 2 across.
art::Shape Pumpkin(Color skin);
/// 1.6 across, brimming with asters.
art::Shape FlowerPot(Color petals);
/// 1.4 tall.
art::Shape Toadstool();
/// Flat in the xy plane, facing -z, and 1 long.
art::Shape MapleLeaf();
art::Shape LeafPile(Vec3 radii, int leaves);

/// Leaves that tumble and sink. Where and when they are born is left to the caller.
ParticleSettings FlyingLeaves();

}  // namespace zestivo::collect_peppers
