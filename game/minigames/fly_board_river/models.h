#pragma once

#include "game/art/shapes/shape.h"

// The ride's own models. Each floats or stands on y = 0 and faces along +z, the way the river runs, unless it says.
namespace zestivo::fly_board_river {

inline constexpr float kHoopRadius = 1.3f;

art::Shape Reeds();
art::Shape Rockery(float size);
/// Upright across the river, about its middle.
art::Shape HoopShape();
/// A bell pepper in a life ring.
art::Shape BuoyShape();
/// One unit tall: scaled to reach from a buoy to its hoop.
art::Shape PoleShape();
art::Shape Boulder();
/// Crates and a barrel lashed on logs, seven across.
art::Shape RaftShape();
/// A footbridge from bank to bank, on piers that stand in the water; its deck's middle is the origin.
art::Shape BridgeShape();
/// Striped posts on both banks with a banner across, and bunting below it.
art::Shape ArchShape();
art::Shape Duck();
/// High over the whole river.
art::Shape Clouds();

}  // namespace zestivo::fly_board_river
