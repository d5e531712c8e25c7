#pragma once

#include "tools/console/commands/command_table.h"

namespace zestivo::console {

/// The console's own settings, as the first rows of the commands panel.
CommandModule ConsoleCommands();

}  // namespace zestivo::console
