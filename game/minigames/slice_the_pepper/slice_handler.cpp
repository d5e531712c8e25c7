/*
 * Turns the two halves of a cut into physical objects with different fates. Slice cuts through the
 * base slicer and, for each result, gives the lower half a body and a kick, makes the upper half a
 * new sliceable vegetable, and destroys the whole. Both halves go through MakeSolid, which needs
 * the manager's Instance and a current level.
 */
#include "game/minigames/slice_the_pepper/slice_handler.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/minigames/slice_the_pepper/slice_the_pepper_minigame_manager.h"
#include "game/minigames/slice_the_pepper/tags.h"

namespace zestivo::slice_the_pepper {
namespace {

// Equal parts up and towards -z, so the piece leaves at 45 degrees, before gravity.
constexpr Vec3 kKick{0, 75, -75};

RigidBody& MakeSolid(Node& hull, const char* tag, Axes frozenRotation) {
  hull.SetLayer(kHullLayer);
  hull.SetTag(tag);
  SliceHandler::HandleIgnoredColliders(hull.Add<MeshCollider>());
  return hull.Add<RigidBody>({.frozenRotation = frozenRotation, .interpolate = true});
}

}  // namespace

void SliceHandler::Slice() {
  // The whole is destroyed last, because the upper half copies its settings from it.
  SliceAll(SliceThePepperMinigameManager::Instance->GetNode(), [](const CutResult& cut) {
    AddHullComponents(cut.lower);
    if (const auto* vegetable = cut.whole.Find<Vegetable>()) AddCollider(cut.upper, *vegetable);
    cut.whole.Destroy();
  });
}

void SliceHandler::AddHullComponents(Node& hull) { MakeSolid(hull, kKickedHullTag, kNoAxes).AddForce(kKick); }

void SliceHandler::AddCollider(Node& hull, const Vegetable& whole) {
  // The sliceable tag lets a later stroke cut this half again, and the frozen axes keep it from
  // tumbling.
  MakeSolid(hull, kSliceableTag, kAllAxes);
  hull.Add<Vegetable>(
      {.type = whole.VegetableType, .crossSection = whole.CrossSection, .speed = whole.Speed, .isSliced = true});
}

void SliceHandler::HandleIgnoredColliders(Collider& collider) {
  const LevelController& level = *SliceThePepperMinigameManager::Instance->CurrentLevel;
  for (const Ref<Collider>& ignored : level.CollidersToIgnoreForSlicedObjects) {
    if (ignored) collider.IgnoreCollision(*ignored);
  }
}

void SliceHandler::OnUpdate() {
  if (Touches::WasKeyPressed(KeyCode)) Slice();
}

}  // namespace zestivo::slice_the_pepper
