/*
 * Enters an effect in two rosters while it is enabled, one for EffectRunner to advance and one of
 * live geometry sources, and takes it out of both when disabled.
 */
#include "engine/animation/visual_effect.h"

#include "engine/scene/hook_guard.h"

namespace zestivo {

void VisualEffect::OnEnable() {
  EffectRunner::Get()._effects.Add(*this);
  GeometrySource::Live().Add(*this);
}

void VisualEffect::OnDisable() {
  EffectRunner::Get()._effects.Remove(*this);
  GeometrySource::Live().Remove(*this);
}

float VisualEffect::NodeScale() const {
  // Mirroring does not count: world scales of 1, -3 and 2 give 3.
  const Vec3 scale = glm::abs(GetNode().WorldScale());
  return std::max({scale.x, scale.y, scale.z});
}

void EffectRunner::Update() {
  _effects.ForEach([](VisualEffect& effect) {
    // A suspended node's effects stay in the roster and merely stand still.
    if (!effect.GetNode().IsSuspended()) GuardedHook(effect, "Advance", [&] { effect.Advance(); });
  });
}

}  // namespace zestivo
