#pragma once

namespace zestivo {

/// Asks the game to quit in good order once this frame is over. Safe on any thread and in a signal handler.
void RequestQuit();
bool IsQuitRequested();
/// From now on an interrupt, a termination or a hang-up requests it. The same signal again ends the process at once.
void RequestQuitOnSignals();
/// The request ends with the engine that it was meant for.
void ForgetQuitRequest();

}  // namespace zestivo
