#pragma once

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/shadow_fit.h"

namespace zestivo::gl {

/// The shaders' `Lighting` block, field for field. Light is in linear colour.
struct Lighting {
  Mat4 viewProjection;
  Mat4 worldToShadow;
  Vec4 eye;    ///< A point, or with a w of 0 the direction to an orthographic camera.
  Vec4 depth;  ///< The plane that gives a point's distance in front of the camera.
  Vec4 toSun;
  Vec4 sunColor;     ///< With the strength of shadows in w.
  Vec4 ambient;      ///< On an upright surface.
  Vec4 ambientRise;  ///< What facing up adds to it, and facing down takes away.
  Vec4 shadow;       ///< A texel in the world and in the map; the fade-out at a distance of 0, and its slope.
  Vec4 fogColor;
  Vec4 fog;  ///< Linear fog's value at 0 and its slope; the densities of the two exponential kinds.

  /// `shadows` is null when there are none.
  static Lighting For(const Camera& camera, const Environment& environment, const ShadowFit* shadows, int shadowTexels);
};

Quat SunRotation(const Environment& environment);
Sun::Settings SunLight(const Environment& environment);

}  // namespace zestivo::gl
