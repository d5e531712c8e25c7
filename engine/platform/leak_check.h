#pragma once

namespace zestivo {

/// Under the address sanitizer, looks for lost memory now and stops the process if there is any; the check at exit
/// is then left out. Call it while every thread waits and the graphics driver is still loaded: the check stops each
/// thread, and a thread that is ending, or a driver that has just been unloaded, can bring it down. Does nothing in
/// other builds.
void CheckForLeaksNow();

}  // namespace zestivo
