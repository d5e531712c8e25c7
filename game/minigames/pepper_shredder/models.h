#pragma once

#include "game/art/food/peppers.h"
#include "game/art/shapes/shape.h"

// The grating board's own things. Each stands on y = 0 and faces -z unless it says otherwise.
namespace zestivo::pepper_shredder {

/// How far above its feet the grater's blade lies.
inline constexpr float kBladeHeight = 1.55f;
/// Half the length and depth of the blade.
inline constexpr Vec2 kBladeHalf{1.35f, 0.62f};

/// A flat grater on four legs, with a wooden grip at each end, over a bowl.
art::Shape Grater();
/// A mixing bowl for the shreds, 3.2 across.
art::Shape ShredBowl();
/// A rough heap of red shreds, 2.4 across and 0.9 high.
art::Shape ShredHeap(Color skin);
/// A pale seed, 0.14 long.
MeshPtr SeedMesh();

/// A pepper that stands on its tip, stem up, and is `height` tall in its whole pose. As built it is the stub that is
/// left when grating is done, its top where it was: blend shape 0 is the whole pepper. `stub` is the share of the
/// height that is left.
MeshPtr GratedPepperMesh(const art::PepperLook& look, float height, float stub);

}  // namespace zestivo::pepper_shredder
