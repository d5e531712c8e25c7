#pragma once

#include "game/art/characters/eater.h"
#include "game/minigames/sort_peppers/levels.h"

namespace zestivo::sort_peppers {

/// The bench's height above the floor.
inline constexpr float kBenchHeight = 3.2f;
/// The basket where the sorted vegetables land.
inline constexpr Vec3 kBasketAt{3.3f, 0, 4.6f};

/// The glasshouse around the potting bench: tiled floor, glazed walls and the garden beyond, pots and watering can.
void AddGreenhouse(Node& stage);
/// The crate, empty, at its place on the bench.
void AddCrate(Node& level, const CrateLayout& crate);
/// The greengrocer who has come for the peppers, behind the bench.
art::Eater& AddGardener(Node& level, const Layout& layout);
void AddBasket(Node& level);
MeshPtr VegetableModel(int kind);

}  // namespace zestivo::sort_peppers
