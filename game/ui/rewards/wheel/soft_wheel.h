/*
 * Adds a readout of the remaining spins to the plain wheel, which keeps no count itself and shows
 * what its caller passes in.
 */
#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/ui/text_3d.h"
#include "game/ui/rewards/wheel/wheel.h"

namespace zestivo::wheel_of_fortune {

/// The free wheel, with a counter of the spins that are left.
class SoftWheel final : public Wheel {
 public:
  struct Counter {
    Ref<Text3D> remainingText;
    Ref<MeshRenderer> backing;
    Material greenMat;
    Material whiteMat;
  };

  SoftWheel(const Parts& parts, Counter counter) : Wheel(parts), _counter(std::move(counter)) {}

  void SetRemainingText(int left, int right) {
    // The backing is green while a spin is left and white at zero or below: 2 and 3 give a green
    // "2/3".
    _counter.backing->Materials = {left <= 0 ? _counter.whiteMat : _counter.greenMat};
    _counter.remainingText->SetText(std::to_string(left) + "/" + std::to_string(right));
  }

 private:
  Counter _counter;
};

}  // namespace zestivo::wheel_of_fortune
