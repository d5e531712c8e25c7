/*
 * Gives the developer console one switch for the level jump buttons. Its getter and setter go
 * straight to InGame_Controller, so this module holds no copy of the state.
 */
#include "app/game_commands.h"

#include "game/ui/screens/in_game_controller.h"

namespace zestivo {

console::CommandModule GameCommands() {
  const console::PropertyBinding levelJumpButtons{
      .type = {console::ValueType::Bool},
      .get = [] { return Value(InGame_Controller::AreLevelJumpButtonsEnabled()); },
      .set = [](const Value& shown) { InGame_Controller::SetAreLevelJumpButtonsEnabled(shown.As<bool>()); }};
  return {.name = "Game",
          .commands = {console::PropertyCommand("Show Level Jump Buttons", "LIVE OPS", levelJumpButtons)}};
}

}  // namespace zestivo
