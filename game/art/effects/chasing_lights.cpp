/*
 * Hangs a glass ball with a halo at each configured place and recolours both from one brightness
 * per bulb. OnCreate fills the bulb list that Show walks. OnUpdate moves the shared phase and the
 * flash countdown on before it calls Show, so each frame is painted from the new values.
 */
#include "game/art/effects/chasing_lights.h"

#include "game/art/model.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"

namespace zestivo::art {
namespace {

constexpr int kBulbsPerWave = 3;
constexpr float kFlashesPerSecond = 5;
constexpr float kHaloSize = 5.6f;
constexpr Color kUnlit = Color::Hex(0xFFA23A);
constexpr Color kLit = Color::Hex(0xFFFEF0);
constexpr Color kHalo = Color::Hex(0xFFF2A0);

TexturePtr PaintHalo() {
  return PaintTexture(32, [](Vec2 uv) { return kWhite.WithAlpha(SmoothStep(0.5f, 0.08f, glm::length(uv - 0.5f))); },
                      {.repeat = false});
}

}  // namespace

void ChasingLights::OnCreate() {
  const Material haloMaterial{.texture = Cached(PaintHalo), .blend = Blend::Alpha, .lit = false};
  for (const Vec3& place : _settings.places) {
    Node& glass = AddTrim(GetNode(), "Bulb", CachedMesh([] { return Ball(1, 10); }),
                          {.position = place, .scale = Vec3(_settings.radius)});
    // The halo is a child of the glass and inherits its scale, so kHaloSize counts in bulb radii:
    // at a radius of 0.12 it is 5.6 * 0.12 = 0.67 units across.
    Node& halo = AddTrim(glass, "Halo", CachedMesh([] { return Sheet(Vec2(kHaloSize)); }), {.position = kBack * 0.5f},
                         haloMaterial);
    _bulbs.push_back({glass.Get<MeshRenderer>(), halo.Get<MeshRenderer>()});
  }
  Show();
}

void ChasingLights::OnUpdate() {
  const float seconds = Time::Delta(_settings.timeline);
  // Wrapping at kBulbsPerWave causes no jump, because BrightnessOf repeats over the same length.
  _phase = Repeat(_phase + StepsPerSecond * seconds, kBulbsPerWave);
  _flashLeft = std::max(_flashLeft - seconds, 0.0f);
  Show();
}

float ChasingLights::BrightnessOf(int index) const {
  // The index plays no part here, so all bulbs blink as one. The cosine runs on the time left and
  // reaches 1 at 0, so a flash of any length closes on full brightness.
  if (_flashLeft > 0) return 0.5f + 0.5f * std::cos(_flashLeft * kFlashesPerSecond * kTau);
  // The edges are reversed: up to 0.7 steps behind the wave's head a bulb is fully lit, from 2
  // steps on it is dark. At phase 0, bulb 0 gives 1, bulb 1 sits at 2 and gives 0, and bulb 2 sits
  // at 1 and gives about 0.86. A rising phase moves the light to higher indices.
  return SmoothStep(2, 0.7f, Repeat(_phase - static_cast<float>(index), kBulbsPerWave));
}

void ChasingLights::Show() {
  for (int i = 0; i < std::ssize(_bulbs); ++i) {
    const float brightness = BrightnessOf(i);
    Material& glass = _bulbs[i].glass->Materials.front();
    glass.color = Lerp(kUnlit, kLit, brightness);
    glass.glow = Lerp(0.3f, 1.0f, brightness);
    _bulbs[i].halo->Materials.front().color = kHalo.WithAlpha(0.85f * brightness);
  }
}

std::vector<Vec3> PlacesAround(int count, float radius, float z) {
  std::vector<Vec3> places;
  // A count of 4 turns the top point by 0, -90, -180 and -270 degrees. A count of 0 skips the
  // loop, and with it the division.
  for (int i = 0; i < count; ++i) places.push_back(AngleAxis(-360.0f * i / count, kForward) * Vec3(0, radius, z));
  return places;
}

}  // namespace zestivo::art
