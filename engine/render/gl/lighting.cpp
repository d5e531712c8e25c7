/*
 * Gathers what the mesh shaders need to light a scene from the camera, the environment and, if
 * there is one, the shadow fit. Without a sun, the usual direction and default settings stand in,
 * so the block is still filled. Colours of light are made linear here, before they are scaled.
 */
#include "engine/render/gl/lighting.h"

#include "engine/render/gl/gl.h"
#include "engine/scene/node.h"

namespace zestivo::gl {
namespace {

// Balanced so that a floor under the usual sun shows its own colour.
constexpr float kSunPower = 0.74f;
constexpr Vec3 kLightFromAbove{0.44f, 0.45f, 0.58f};
constexpr Vec3 kLightFromBelow{0.48f, 0.40f, 0.41f};
constexpr float kFlatAmbientPower = 0.48f;
/// Shadows fade out over this share of the shadow distance.
constexpr float kShadowFade = 0.15f;

/// A gamma of 2 stands in for the sRGB curve, here and in the shaders.
Vec4 Linear(Color color) { return ToVec4(color * color); }

// Linear fog from 10 to 30 gives -0.5 and 0.05, so at a distance of 20 it is -0.5 + 1 = 0.5. The
// least span avoids dividing by 0 when start and end meet. Terms of the other modes stay 0.
Vec4 FogTerms(const Fog& fog) {
  switch (fog.mode) {
    case FogMode::Linear:
      return Vec4(-fog.start, 1, 0, 0) / std::max(fog.end - fog.start, 1e-3f);
    case FogMode::Exponential:
      return {0, 0, fog.density, 0};
    case FogMode::ExponentialSquared:
      return {0, 0, 0, fog.density * fog.density};
  }
  return {};
}

}  // namespace

Quat SunRotation(const Environment& environment) {
  return environment.sun ? environment.sun->GetNode().Rotation() : FromEuler(Sun::kUsualEuler);
}

Sun::Settings SunLight(const Environment& environment) {
  return environment.sun ? environment.sun->Light : Sun::Settings{};
}

Lighting Lighting::For(const Camera& camera, const Environment& environment, const ShadowFit* shadows,
                       int shadowTexels) {
  const Node& eye = camera.GetNode();
  const Sun::Settings sun = SunLight(environment);
  const bool flat = environment.ambientMode == AmbientMode::Flat;
  const Vec4 above = Linear(environment.ambientColor) * Vec4(flat ? Vec3(kFlatAmbientPower) : kLightFromAbove, 0);
  const Vec4 below = Linear(environment.ambientColor) * Vec4(flat ? Vec3(kFlatAmbientPower) : kLightFromBelow, 0);

  // `depth` dotted with a point gives its distance ahead: with the eye 5 along its forward axis
  // and the point 12 along, 12 - 5 = 7. Ambient light is split into a middle and a swing: 0.4
  // above and 0.2 below become 0.3 and 0.1. In flat mode both sides are equal and the swing is 0.
  Lighting lighting{
      .viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix(),
      .eye = camera.Lens.orthographic ? Vec4(-eye.Forward(), 0) : Vec4(eye.Position(), 1),
      .depth = Vec4(eye.Forward(), -glm::dot(eye.Forward(), eye.Position())),
      .toSun = Vec4(SunRotation(environment) * kBack, 0),
      .sunColor = Linear(sun.color) * sun.intensity * kSunPower,
      .ambient = (above + below) / 2.0f,
      .ambientRise = (above - below) / 2.0f,
      .fogColor = ToVec4(environment.fog.color),
      .fog = FogTerms(environment.fog),
  };
  if (shadows) {
    // Halves and shifts clip space, so that -1 to 1 becomes the 0 to 1 in which a map is read.
    lighting.worldToShadow = ComposeMatrix(Vec3(0.5f), kNoRotation, Vec3(0.5f)) * shadows->Matrix();
    // At a shadow distance of 40 the slope is 1/6: the fade is 6.67 - 5.67 = 1 at 34 and falls to
    // 0 at 40.
    lighting.shadow = {shadows->TexelSize(), 1.0f / shadowTexels, 1 / kShadowFade,
                       1 / (kShadowFade * environment.shadowDistance)};
    // Replaces what the colour's alpha left in w, so it must follow the sun colour's own scaling.
    lighting.sunColor.w = Clamp01(sun.shadowStrength);
  }
  return lighting;
}

}  // namespace zestivo::gl
