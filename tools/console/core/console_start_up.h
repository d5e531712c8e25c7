#pragma once

#include "engine/scene/component.h"
#include "tools/console/core/in_game_console.h"
#include "tools/console/core/in_game_console_config.h"

namespace zestivo::console {

/// The console's start-up hook, for the phase after the first scene has loaded. It makes the console and its
/// persistent root "~InGameConsole", and asks for the advertising id once the attribution service has started.
/// The game reads the shipped allow-list (`InGameConsoleConfig::AllowedUsers`).
void InGameConsoleInit(InGameConsole::AllowListReader readAllowList);

/// The component on the console's root: it runs the console's main-thread work each frame, and switches itself off
/// for good once the console has nothing left to do (on a refused device, right after the gate).
class InGameConsoleView final : public Component {
 public:
  explicit InGameConsoleView(InGameConsole::AllowListReader readAllowList) : _console(std::move(readAllowList)) {}

  InGameConsole& Console() { return _console; }

 private:
  void OnUpdate() override {
    if (!_console.RunMainThreadWork()) SetEnabled(false);
  }

  InGameConsole _console;
};

}  // namespace zestivo::console
