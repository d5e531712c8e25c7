#pragma once

#include "engine/animation/animator.h"
#include "game/art/model.h"
#include "game/minigames/block_puzzle/board.h"

// The hay loft: a pen of beams on a plank floor, with straw bales, a pig, and a gate in the pen's front beam.
namespace zestivo::block_puzzle {

/// Along x, `size` cells long, resting on y = 0.
MeshPtr BaleMesh(int size);
/// The loft floor, the beams of the pen and what lies about outside it. The gate stands in the pig's column.
void AddLoft(Node& stage, int gateColumn);

struct PigModel {
  Ref<Node> model;
  Ref<Animator> animator;  ///< Snuffles and wiggles while it waits; "Finish" sets it dancing.
};
/// Faces +z, standing on y = 0.
PigModel AddPig(Node& parent);

void WarmUpLoft();

}  // namespace zestivo::block_puzzle
