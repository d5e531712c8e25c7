#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::pull_the_pin_peppers {

/// Pull the pins so that the notes fall into the suitcase and only the fakes into the shredder. A second game of the
/// same kind as `Template()`, played by its name.
MiniGameTemplate BalesTemplate();

}  // namespace zestivo::pull_the_pin_peppers
