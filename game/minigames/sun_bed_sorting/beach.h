#pragma once

#include "game/art/characters/eater.h"
#include "game/minigames/sun_bed_sorting/levels.h"

namespace zestivo::sun_bed_sorting {

/// The top of a bed's cushion, where a pepper sits.
inline constexpr float kCushionTop = 0.5f;

/// Sand, the sea beyond, and a bucket, a spade and a beach ball about.
void AddBeach(Node& stage);
/// An empty sun bed in its group's colours, at its place.
void AddBed(Node& board, const Bed& bed, int group);
/// A striped parasol that shows which three beds make a group.
void AddParasol(Node& board, const std::vector<Bed>& beds, int group);
/// The bather who wades at the shore and watches the peppers.
art::Eater& AddBather(Node& board, const BeachLayout& layout);
/// A pepper in its sunglasses.
MeshPtr SunbatherModel(ObjectToSortType type);
/// The flat mat on a bed that lights up under a pepper that will land there.
MeshPtr GhostMesh();
void WarmUpBeach();

}  // namespace zestivo::sun_bed_sorting
