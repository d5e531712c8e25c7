/*
 * Each late update finds where the line of sight through the aim lands, moves the tip there, turns
 * the flame to it and, if it burns on a solid, paints.
 */
#include "game/minigames/grill_master/flame_jet.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace zestivo::grill_master {

void FlameJet::OnLateUpdate() {
  Aim();
  if (_lands && IsBurning()) _settings.painter->PaintAt(_settings.tip->Position(), Damp(_settings.flow, Time::Delta()));
}

void FlameJet::Aim() {
  const Vec3 from = _settings.aim->Position();
  // Starts at the aim, so solids between the eye and the aim are ignored.
  const Ray sight{from, Normalized(from - _settings.eye->Position())};
  const std::optional<RayHit> hit = Physics::Raycast(sight, {.maxDistance = _settings.reach, .triggers = false});
  _lands = hit.has_value();
  const Vec3 tip = hit ? hit->point : sight.origin + sight.direction * _settings.reach;
  _settings.tip->SetPosition(tip);
  _settings.flame->GetNode().LookAt(tip);
}

}  // namespace zestivo::grill_master
