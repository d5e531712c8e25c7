/*
 * Turns the two halves of each cut into physical, tagged objects and keeps the shared list of
 * halves in step. The lower half is also kicked aside, while the upper one takes over the tag
 * passed to `Slice`.
 */
#include "game/minigames/shared/pepper_ninja_slice_handler.h"

#include "engine/core/random.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"

namespace zestivo {
namespace {

constexpr float kKickForce = 50;

}  // namespace

PepperNinjaSliceHandler::PepperNinjaSliceHandler(Settings settings)
    : CutPlaneSlicer(settings.cutPlane, settings.layers),
      _hullParent(settings.hullParent),
      _hulls(std::move(settings.hulls)),
      _isPepper(std::move(settings.isPepper)) {}

bool PepperNinjaSliceHandler::Slice(std::string tag) {
  return SliceAll(*_hullParent, [&](const CutResult& cut) {
    AddHullComponents(cut.lower);
    AddCollider(cut.upper, tag);
    // The whole may itself be a listed half from an earlier cut, so it leaves the list before it
    // can be destroyed.
    std::erase(*_hulls, Ref(cut.whole));
    if (!_isPepper(cut.whole)) cut.whole.Destroy();
  });
}

void PepperNinjaSliceHandler::AddHullComponents(Node& hull) {
  // This comes first because it adds the rigid body that the force below needs.
  AddCollider(hull, kKickedHullTag);
  // Left and right are equally likely, and the equal upward part makes the kick diagonal.
  const Vec3 side = Random().Unit() <= 0.5f ? kRight : kLeft;
  hull.Get<RigidBody>().AddForce((side + kUp) * kKickForce);
}

void PepperNinjaSliceHandler::AddCollider(Node& hull, const std::string& tag) {
  _hulls->emplace_back(hull);
  hull.SetLayer(kHullLayer);
  hull.SetTag(tag);
  hull.Add<RigidBody>();
  hull.Add<MeshCollider>();
}

}  // namespace zestivo
