#pragma once

namespace zestivo {

/// Gives every large block its own pages, which go back to the system when it is freed. Otherwise the heap's threshold
/// rises with each large block that is freed, and a level's meshes and pictures leave holes that later ones only
/// partly fill. Call it once, before anything is loaded.
void ReturnLargeBlocksToSystem();

/// Notes the code that is mapped now, which `ReleaseIdleCode` leaves alone. Call it once, before the graphics driver
/// is loaded.
void NoteCodeLoadedSoFar();

/// Lets go of the resident pages of the code loaded since `NoteCodeLoadedSoFar`, such as a graphics driver and the
/// compiler that a software one brings: much of it runs only while it is loaded, or while a shader compiles, and its
/// pages would otherwise stay counted against the process for good. A page that runs again is read back from its
/// file. Only pages that are as the file has them are let go.
void ReleaseIdleCode();

/// Hands back to the system the free memory that the heap holds, as after a level is taken down, and the pages of
/// idle code.
void ReleaseFreeMemory();

}  // namespace zestivo
