#pragma once

#include "game/art/characters/eater_look.h"
#include "game/art/shapes/shape.h"

// What an eater wears, in the space of its head.
namespace zestivo::art {

/// Hair, hat, moustache and glasses. May be empty.
MeshPtr HeadwearMesh(const EaterLook& look);
MeshPtr BodyMesh(const EaterLook& look);
/// From the shoulder at the origin to the wrist at z = 1.
MeshPtr SleeveMesh(Color shirt);
/// A right fist that grips along y.
MeshPtr FistMesh(Color skin);

}  // namespace zestivo::art
