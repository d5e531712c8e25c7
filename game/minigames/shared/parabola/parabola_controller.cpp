/*
 * Each update colours the dots by the hits recorded so far, advances a running flight, then refits
 * the arcs and spreads the dots along them. The flight therefore uses the arcs fitted in the
 * previous update, or by `FollowParabola` when it has just begun. `_animationTime` drives the
 * flight, and a huge idle value ends it.
 */
#include "game/minigames/shared/parabola/parabola_controller.h"

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "game/framework/haptics/vibration_manager.h"

namespace zestivo {

void ParabolaController::FollowParabola() {
  RefreshTransforms();
  _animationTime = 0;
  GetNode().SetPosition(getPoints().front()->Position());
  Animation = true;
}

void ParabolaController::ActivateGuideObjects(bool active) {
  for (const auto& dot : _trajectoryHitControls) {
    dot->GetNode().SetActive(active);
    // A hit left over from before would keep the whole row green and vibrating.
    dot->HitCharacter = false;
  }
}

void ParabolaController::OnStart() {
  for (int i = 0; i < _settings.parabolaPointCount; ++i) {
    _trajectoryHitControls.emplace_back(_settings.parabolaPointObject.Instantiate(GetNode()));
  }
  _parabolaFly.emplace(*_settings.parabolaRoot);
  if (_settings.autostart) FollowParabola();
}

void ParabolaController::OnUpdate() {
  if (!_parabolaFly) return;
  nextParbola = false;
  ShowHit();
  if (Animation) Fly();
  // The dots are children of the flying node, so they are placed after it has moved; otherwise the
  // flight would carry them off the path.
  PlaceDots();
}

void ParabolaController::ShowHit() {
  _materialGreen = std::ranges::any_of(_trajectoryHitControls, [](const auto& dot) { return dot->HitCharacter; });
  if (_materialGreen) {
    VibrationManager::TriggerVibration({HapticKind::LightImpact}, 1, false, 1, false);
  } else {
    VibrationManager::ReleaseVibration();
  }
  for (const auto& dot : _trajectoryHitControls) {
    dot->GetNode().Get<MeshRenderer>().Materials[0] =
        _materialGreen ? _settings.greenMaterial : _settings.normalMaterial;
  }
}

void ParabolaController::Fly() {
  // `kIdle` exceeds any real duration, so `StopFollow` ends the flight here too.
  if (_animationTime >= GetDuration()) {
    _animationTime = kIdle;
    Animation = false;
    return;
  }
  const int arc = _parabolaFly->GetParabolaIndexAtTime(_animationTime);
  _animationTime += Time::Delta();
  // The last step may pass the end a little, since the time is checked only at the next update.
  GetNode().SetPosition(GetPositionAtTime(_animationTime));
  nextParbola = _parabolaFly->GetParabolaIndexAtTime(_animationTime) != arc;
}

void ParabolaController::PlaceDots() {
  RefreshTransforms();
  const int count = _settings.parabolaPointCount;
  for (int i = 0; i < count; ++i) {
    // Four dots over 2 s sit at 0.5, 1, 1.5 and 2: none at the start, the last at the end.
    const Vec3 position = GetPositionAtTime(GetDuration() * (i + 1) / count);
    // Points that all coincide give a duration of 0 and a division of 0 by 0; the dot then stays
    // where it was.
    if (!glm::any(glm::isnan(position))) _trajectoryHitControls[i]->GetNode().SetPosition(position);
  }
}

}  // namespace zestivo
