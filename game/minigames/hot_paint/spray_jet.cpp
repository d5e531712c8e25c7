/*
 * Each late update while the mist runs, finds the point behind this node as the eye sees it, aims
 * the mist there and paints it.
 */
#include "game/minigames/hot_paint/spray_jet.h"

#include "engine/core/time.h"

namespace zestivo::hot_paint {

Vec3 SprayJet::Spot() const {
  const Ray jet{GetNode().Position(), Normalized(GetNode().Position() - _settings.eye->Position())};
  // When the ray misses the plane, the node's own position serves.
  return Plane{_settings.face->Position(), _settings.face->Forward()}.Intersect(jet).value_or(jet.origin);
}

void SprayJet::OnLateUpdate() {
  if (!IsSpraying()) return;
  const Vec3 spot = Spot();
  _settings.particles->GetNode().LookAt(spot);
  _settings.painter->PaintAt(spot, Damp(_settings.flow, Time::Delta()));
}

}  // namespace zestivo::hot_paint
