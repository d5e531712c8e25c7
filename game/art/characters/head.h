#pragma once

#include "game/art/shapes/shape.h"

// The parts of an eater's head. It is centred on the origin, about 1 in radius, and faces -z.
namespace zestivo::art {

/// The head's blend shapes, in order. With all at 0 it wears a closed smile.
enum class FaceShape { Grin, Gape, Frown, Puff, TongueOut, Count };

/// Skull, nose, ears and a real mouth with teeth and tongue.
MeshPtr HeadMesh(Color skin);
/// A unit ball that looks along -z.
MeshPtr EyeMesh(Color iris);
/// A dome over the upper half of an eye.
MeshPtr EyelidMesh(Color skin);
MeshPtr BrowMesh(Color hair);

}  // namespace zestivo::art
