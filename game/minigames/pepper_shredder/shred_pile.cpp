/*
 * Keeps the heap in the bowl in step with the pepper and lets seeds come to rest on it. On each
 * update ShredPile works out its fullness from the weight that is left and scales the heap. A
 * FallingSeed asks it for the surface below and, once down, follows the heap's position.
 */
#include "game/minigames/pepper_shredder/shred_pile.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace zestivo::pepper_shredder {
namespace {

/// The heap's radius and height at full size, before the node's scale.
constexpr float kHeapRadius = 1.05f;
constexpr float kHeapHeight = 0.8f;
constexpr float kSpread = 2.2f;

}  // namespace

void ShredPile::Grow() {
  _fullness = 1 - _settings.pepper->Weight() / PepperShredderPepperBehaviour::kWhole;
  // The square root makes the heap grow fast at first: a quarter full, it has half its height and
  // 0.675 of its width.
  const float width = Lerp(0.35f, 1.0f, std::sqrt(_fullness));
  _settings.heap->SetActive(_fullness > 0.005f);
  _settings.heap->SetLocalScale({width, std::max(std::sqrt(_fullness), 0.01f), width});
  _settings.shreds->SetEmitting(_settings.pepper->IsRubbing());
}

float ShredPile::SurfaceAt(Vec3 place) const {
  const Node& heap = *_settings.heap;
  const Vec3 scale = heap.LocalScale();
  const Vec3 fromCenter = place - heap.Position();
  const float reach = glm::length(Vec2(fromCenter.x, fromCenter.z)) / (kHeapRadius * scale.x);
  // The mound is taken as a paraboloid: full height in the middle, three quarters at half the
  // radius, nothing from the edge outwards.
  const float mound = _settings.heap->IsActiveInScene() ? kHeapHeight * scale.y * std::max(0.0f, 1 - reach * reach) : 0;
  return heap.Position().y + _settings.bottom * (1 - _fullness) + mound;
}

void FallingSeed::OnStart() {
  const Vec2 sideways = Random().InCircle() * kSpread;
  _velocity = {sideways.x, Random().Range(0.5f, 1.5f), sideways.y * 0.6f};
  _spin = Random().Direction() * 540.0f;
}

void FallingSeed::OnUpdate() {
  Node& seed = GetNode();
  if (_landed) {
    seed.SetPosition(_pile->Heap().Position() + _onPile);
    return;
  }
  const float seconds = Time::Delta();
  _velocity.y -= kGravity * seconds;
  Vec3 place = seed.Position() + _velocity * seconds;
  seed.SetRotation(seed.Rotation() * FromEuler(_spin * seconds));
  const float surface = _pile->SurfaceAt(place);
  // Seeds start with an upward speed, so one that is below the surface is not caught until it
  // falls.
  if (place.y <= surface && _velocity.y < 0) {
    place.y = surface;
    _landed = true;
    _onPile = place - _pile->Heap().Position();
  }
  seed.SetPosition(place);
}

}  // namespace zestivo::pepper_shredder
