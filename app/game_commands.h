#pragma once

#include "tools/console/commands/command_table.h"

namespace zestivo {

/// The game's own rows of the developer console, which come after the console's and the kit's.
console::CommandModule GameCommands();

}  // namespace zestivo
