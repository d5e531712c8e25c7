#pragma once

#include "game/art/characters/eater.h"

namespace zestivo::pepper_shredder {

/// The top of the kitchen table, on which the grater stands.
inline constexpr float kTableTop = 0;
/// The wall behind the cook.
inline constexpr float kWallZ = 5.2f;

/// A farmhouse kitchen: a butter-yellow plaster wall under dark beams, a window onto the fields, shelves of jars and a
/// scrubbed oak table with a linen runner.
void AddFarmhouse(Node& stage);

/// The heap in the cook's bowl, hidden until the pepper is grated.
inline constexpr std::string_view kServing = "Serving";

/// The cook behind the table, in a straw hat, with a bowl ready for the shreds.
art::Eater& AddCook(Node& stage);

}  // namespace zestivo::pepper_shredder
