#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace zestivo {

/// A gradient from the top of the picture to its bottom.
struct Sky {
  Color top = Color::Hex(0x4DB8FF);
  Color horizon = Color::Hex(0xD6F4FF);
  Color bottom = Color::Hex(0xFFE3B0);

  bool operator==(const Sky&) const = default;
};

/// A directional light that shines along its node's +z.
class Sun final : public Component {
 public:
  struct Settings {
    Color color = Color::Hex(0xFFF4E0);
    float intensity = 1;
    float shadowStrength = 1;
  };

  /// From the upper left of a camera that looks along +z.
  static constexpr Vec3 kUsualEuler{50, 38, 0};

  explicit Sun(Settings settings) : Light(settings) {}

  Settings Light;
};

/// `Sky` is the house light, cool from above and warm from below; `Flat` is one colour from all sides.
enum class AmbientMode { Sky, Flat };
enum class FogMode { Linear, Exponential, ExponentialSquared };

struct Fog {
  bool enabled = false;
  FogMode mode = FogMode::Linear;
  Color color = Color::Hex(0xD6F4FF);
  float start = 20;
  float end = 120;
  float density = 0.01f;
};

/// The light and air of the whole scene.
struct Environment {
  Sky sky;
  Ref<Sun> sun;  ///< Without one, a default sun shines from `Sun::kUsualEuler`.
  AmbientMode ambientMode = AmbientMode::Sky;
  Color ambientColor = kWhite;
  float shadowDistance = 30;  ///< From the camera; nothing farther away is shadowed.
  Fog fog;

  static Environment& Active() {
    static Environment environment;
    return environment;
  }
};

}  // namespace zestivo
