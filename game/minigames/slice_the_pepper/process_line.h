#pragma once

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace zestivo::slice_the_pepper {

/// Creeps along the belt at a fixed pace, for the look of it.
class ProcessLine final : public Component {
 public:
  static constexpr float kSpeed = 0.2f;

  bool Moving = true;

 private:
  void OnUpdate() override {
    if (Moving) GetNode().MoveBy(kBack * Time::Delta() * kSpeed);
  }
};

}  // namespace zestivo::slice_the_pepper
