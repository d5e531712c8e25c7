#pragma once

#include "engine/animation/animator.h"

namespace zestivo::microscope_search {

struct Patient {
  Ref<Node> node;
  /// Turns the pepper red and sets it hopping. It is switched off until the end.
  Ref<Animator> faceAnimation;
};

/// The poorly green pepper in its dish, shivering with a thermometer in its mouth.
Patient AddPatient(Node& set, Vec3 position);

}  // namespace zestivo::microscope_search
