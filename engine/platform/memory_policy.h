#pragma once

namespace zestivo {

/// Gives every large block its own pages, which go back to the system when it is freed. Otherwise the heap's threshold
/// rises with each large block that is freed, and a level's meshes and pictures leave holes that later ones only
/// partly fill. Call it once, before anything is loaded.
void ReturnLargeBlocksToSystem();

/// Hands back to the system the free memory that the heap holds, as after a level is taken down.
void ReleaseFreeMemory();

}  // namespace zestivo
