#pragma once

#include "game/art/shapes/shape.h"

namespace zestivo::throw_halo {

// The far things of the fiesta. Each stands on y = 0 and faces -z.

/// With its front at z = 0.
art::Shape AdobeHouse(Vec2 size, Color wall, Color woodwork);
/// A white church, 4.4 wide and 4.6 tall, with its front at z = 0.
art::Shape Mission();
/// 4.4 tall.
art::Shape WaterTower();
art::Shape RailFence(int posts);
/// A flat-topped rock in layers, hazed towards the colour of the air.
art::Shape Mesa(float radius, float height, Color air);

}  // namespace zestivo::throw_halo
