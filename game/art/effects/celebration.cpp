/*
 * Fires streamers and confetti from both sides of a camera's picture. CelebrateWin hangs a frame
 * on the camera, scaled so that 1 is half the picture's width, puts two cannons on each side and
 * removes it all after a fixed time. Emitters and timer both use unscaled time, so they stay in
 * step when the game slows or stops.
 */
#include "game/art/effects/celebration.h"

#include <bit>

#include "engine/animation/particle_emitter.h"
#include "engine/animation/tween.h"
#include "game/art/effects/particle_looks.h"

// Lengths here are in half widths of the picture.
namespace zestivo::art {
namespace {

// Must outlast the last piece: the second confetti burst starts at 0.22 and lives up to 3.2, which
// ends at 3.42.
constexpr float kSeconds = 3.6f;
constexpr float kLean = 19;

ParticleSettings Confetti() {
  ParticleLook look = ConfettiLook();
  look.brush.onTop = true;
  return {.bursts = {{60}, {35, 0.22f}},
          .shape = EmitterShape::Cone(19, 0.04f),
          .lifetime = {2.1f, 3.2f},
          .speed = {4, 11.5f},
          .size = {0.06f, 0.1f},
          .angle = {0, 360},
          .spin = {250, 650},
          .color = ConfettiColors(),
          .sizeOverLife = PopAndShrink(0.04f, 0.82f),
          .gravity = kDown * 2.8f,
          .drag = 3.2f,
          .flutter = 0.22f,
          .look = look};
}

ParticleSettings Streamers() {
  // Size 0 leaves nothing of the particle itself to see, so its trail makes the ribbon.
  return {.bursts = {{5}},
          .shape = EmitterShape::Cone(17),
          .lifetime = {1.3f, 1.8f},
          .speed = {6, 9},
          .size = 0,
          .color = ConfettiColors(),
          .colorOverLife = {{0.8f, kWhite}, {1, kClear}},
          .gravity = kDown * 3.6f,
          .drag = 2.2f,
          .flutter = 1.3f,
          .trail = TrailStyle{.seconds = 0.6f,
                              .width = 0.03f,
                              .taper = {{0, 0.5f}, {0.15f, 1}, {0.6f, 0.9f}, {1, 0}},
                              .brush = {.onTop = true}}};
}

void AddCannon(Node& frame, Vec3 position, Vec3 aim, ParticleSettings settings) {
  Node& cannon = frame.AddChild("Cannon", {.position = position});
  cannon.SetLocalRotation(LookRotation(aim, kBack));
  // The particles live in the cannon's space, so gravity is turned into it, which needs the
  // rotation set above. Otherwise they would fall askew by the cannon's tilt and not down the
  // picture.
  settings.gravity = glm::inverse(cannon.LocalRotation()) * settings.gravity;
  settings.looping = false;
  settings.localSpace = true;
  settings.timeline = Timeline::Unscaled;
  cannon.Add<ParticleEmitter>(std::move(settings));
}

/// Half the width and height of the picture at that distance, in the world.
Vec2 HalfPicture(const Camera& camera, float distance) {
  return Vec2(camera.ViewMatrix() * Vec4(camera.ViewportToWorld({1, 1, distance}), 1));
}

int VisibleLayer(const Camera& camera) {
  const int own = camera.GetNode().Layer();
  // A camera need not draw its own layer. If it does not, the lowest layer it draws is taken: a
  // mask of binary 1000 gives 3.
  return camera.Lens.layers & MaskOf(own) ? own : std::countr_zero(camera.Lens.layers) % kLayerCount;
}

}  // namespace

void CelebrateWin(Camera& camera) {
  // Just far enough for the cloud to clear the near plane.
  const float near = camera.Lens.nearPlane;
  const float distance = 3 * std::abs(near) + 2 * HalfPicture(camera, near).x;
  const Vec2 half = HalfPicture(camera, distance);

  Node& frame = camera.GetNode().AddChild("Celebration", {.layer = VisibleLayer(camera)});
  frame.SetPosition(camera.ViewportToWorld({0.5f, 0.5f, distance}));
  // The new child's own scale is still 1, so WorldScale is what it inherits: with 2 inherited and
  // half.x = 3, the local scale becomes 1.5.
  frame.SetLocalScale(half.x / frame.WorldScale());

  for (const float side : {-1.0f, 1.0f}) {
    // The muzzles sit just outside the side edges, which are at 1, and 62% of the way from the
    // centre to the bottom edge at any aspect ratio.
    const Vec3 muzzle(side * 1.08f, -0.62f * half.y / half.x, 0);
    const Vec3 aim = AngleAxis(side * kLean, kForward) * kUp;
    AddCannon(frame, muzzle, aim, Streamers());
    AddCannon(frame, muzzle, aim, Confetti());
  }
  Tween::After(frame, kSeconds, [&frame] { frame.Destroy(); }).Unscaled();
}

}  // namespace zestivo::art
