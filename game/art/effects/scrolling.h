#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace zestivo::art {

/// Slides the texture of its node's mesh: belts and rivers.
class Scrolling final : public Component {
 public:
  struct Settings {
    Vec2 repeatsPerSecond;
  };

  explicit Scrolling(Settings settings) : Motion(settings) {}

  Settings Motion;

 private:
  void OnUpdate() override;
};

}  // namespace zestivo::art
