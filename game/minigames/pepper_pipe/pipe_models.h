#pragma once

#include "engine/render/mesh.h"
#include "game/minigames/pepper_pipe/levels.h"

namespace zestivo::pepper_pipe {

/// How a tile shows: in place, out of place, or full of sauce once the pipeline runs.
enum class PipeLook { InPlace, OutOfPlace, Sauce };

/// A glossy square tile with its length of pipe, at the angle 0 of its kind, facing -z. Cached.
MeshPtr PipeTileMesh(PipeKind kind, PipeLook look);
/// A bolted plate for a place on the wall that carries no pipe.
MeshPtr BlankPlateMesh();

}  // namespace zestivo::pepper_pipe
