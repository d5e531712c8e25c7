#include "game/minigames/shared/cut_plane_slicer.h"

#include "engine/physics/physics.h"

namespace zestivo {
namespace {

constexpr Vec3 kReach{5, 0.1f, 5};

}  // namespace

std::optional<SlicedObject> CutPlaneSlicer::SliceObject(const Node& object, const Material& material) const {
  return SlicedObject::Cut(object, {CutPlane->Position(), CutPlane->Up()}, material);
}

bool CutPlaneSlicer::SliceAll(Node& parent, const std::function<void(const CutResult&)>& prepare) {
  const std::vector<Collider*> found =
      Physics::OverlapBox(CutPlane->Position(), kReach, CutPlane->Rotation(), LayerMask);
  for (const Collider* collider : found) {
    Node& whole = collider->GetNode();
    const std::optional<SlicedObject> sliced = collider->IsLive() ? SliceObject(whole, CrossMaterial) : std::nullopt;
    if (!sliced) continue;
    // Destruction waits for the end of the frame, and until then the object must not be cut a second time.
    whole.SetActive(false);
    const CutResult cut{whole, sliced->AddLowerHull(parent), sliced->AddUpperHull(parent)};
    prepare(cut);
    Sliced.Raise(cut);
  }
  return !found.empty();
}

}  // namespace zestivo
