#pragma once

#include "engine/scene/component.h"
#include "tools/console/core/in_game_console.h"
#include "tools/console/core/in_game_console_config.h"

namespace zestivo::console {

/// The console's start-up hook, for the phase after the first scene has loaded. It starts the console on its
/// persistent root "~InGameConsole", and asks for the advertising id once the attribution service has started.
/// The game reads the shipped allow-list (`InGameConsoleConfig::AllowedUsers`).
void InGameConsoleInit(InGameConsole::AllowListReader readAllowList);

/// Makes the console on the root, has the main thread run its work whenever there is some, and builds the view
/// once the gate has allowed the device. Main thread. The gate still waits for `OnIdentifier`.
InGameConsole& StartInGameConsole(InGameConsole::AllowListReader readAllowList);

/// Keeps the console on its root. It does nothing in a frame: the root's pumps run the console's work.
class InGameConsoleHost final : public Component {
 public:
  explicit InGameConsoleHost(InGameConsole::AllowListReader readAllowList) : _console(std::move(readAllowList)) {}

  InGameConsole& Console() { return _console; }

 private:
  InGameConsole _console;
};

}  // namespace zestivo::console
