#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/particle_emitter.h"
#include "game/art/characters/eater.h"

namespace zestivo::pepper_pipe {

/// The sauce works around the puzzle: what stays put whichever layout is in play.
struct Factory {
  Ref<Node> tap;  ///< The spout's mouth.
  Ref<ParticleEmitter> pour;
  Ref<Node> stream;  ///< The sauce that falls from the spout, scaled to nothing until it runs.
  Ref<Node> bowlSauce;
  Ref<art::Eater> eater;
  Ref<Animator> eaterAnimator;
  Ref<Node> chest;
  Ref<Animator> chestAnimator;
};

/// The wall, the tank, the board, the tap, the eater with an empty bowl and the chest, under `set`.
Factory AddFactory(Node& set);
/// A pressure gauge whose needle trembles, for a plate that carries no pipe.
void AddGauge(Node& level, Vec3 place);
struct Inlet {
  Ref<Node> empty, full;
};

/// The stub that feeds a layout's first cell from the tank, above the place `top`: as it is, and full of sauce.
Inlet AddInlet(Node& level, Vec3 top);

}  // namespace zestivo::pepper_pipe
