/*
 * Adds waves to the position and scale captured at creation, so neither drifts; only the spin
 * builds up over time.
 */
#include "game/art/widgets/idle_motion.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace zestivo::art {

void IdleMotion::OnCreate() {
  _position = GetNode().LocalPosition();
  _scale = GetNode().LocalScale();
  _angle = GetNode().LocalEuler().z;
}

void IdleMotion::OnUpdate() {
  // The period is a divisor and must not be 0. Changing phase in place lets the given phase serve
  // as the starting point.
  _settings.phase = Repeat(_settings.phase + Time::UnscaledDelta() / _settings.period, 1);
  _angle = Repeat(_angle + _settings.spin * Time::UnscaledDelta(), 360);
  const float turn = _settings.phase * kTau;

  Node& node = GetNode();
  if (_settings.pulse != 0) node.SetLocalScale(_scale * (1 + _settings.pulse * std::sin(turn)));
  if (_settings.bob != 0) node.SetLocalPosition(_position + kUp * (_settings.bob * std::sin(turn)));
  if (_settings.sway != 0 || _settings.spin != 0) node.SetLocalEuler({0, 0, _angle + _settings.sway * std::cos(turn)});
}

}  // namespace zestivo::art
