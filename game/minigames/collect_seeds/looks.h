#pragma once

#include "engine/render/slicing/mesh_slicer.h"
#include "game/art/food/peppers.h"

namespace zestivo::collect_seeds {

/// How far in front of its middle the pepper is cut, before it is scaled: clear of the stem, which stays whole.
inline constexpr float kCutDepth = 0.14f;

/// The pepper cut in two at z = -`kCutDepth`: the front half faces -z, the back half keeps the stem and the seeds.
struct PepperHalves {
  MeshPtr front;
  MeshPtr back;
};

PepperHalves HalvesOf(const art::PepperLook& look);
/// The inside of a seed pepper: a rim of skin, pale flesh and the creamy core that held the seeds.
Material FleshFace(Color skin);

art::Shape Knife();
art::Shape Seed();
/// A shallow box for the seeds, open at the top, `size` across the outside.
art::Shape SeedTray(Vec3 size);
/// The back wall's shelves, pots, jars and packets, and the bench's clutter.
art::Shape ShedProps();

}  // namespace zestivo::collect_seeds
