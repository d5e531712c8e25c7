/*
 * Swing turns elapsed time into a sine, which Bob and Sway apply as an offset from the rest pose
 * that their Resting member tracks. Spin adds a small turn to the current rotation instead, so it
 * has no rest to return to.
 */
#include "game/art/effects/idle_motions.h"

namespace zestivo::art {

float Swing::Advance(const Node& node, float period, std::optional<float> phase, Timeline timeline) {
  constexpr float kRampSeconds = 0.5f;
  if (!_phase) _phase = phase.value_or(glm::dot(node.Position(), Vec3(0.37f, 0.61f, 0.23f)));
  _seconds += Time::Delta(timeline);
  if (period <= 0) return 0;

  // The remainder is taken in double before narrowing, so the motion stays smooth after a long
  // run.
  const auto turns = static_cast<float>(std::fmod(_seconds / period, 1.0));
  // A phase other than 0 would start the sine away from 0; the ramp hides that jump.
  return std::sin((turns + *_phase) * kTau) * SmoothStep(0, kRampSeconds, static_cast<float>(_seconds));
}

void Bob::OnUpdate() {
  Node& node = GetNode();
  const float swing = _swing.Advance(node, Motion.period, Motion.phase, Motion.timeline);
  _position.Show(node, _position.Rest(node) + Motion.axis * (Motion.distance * swing));
}

void Bob::OnDisable() {
  // Clearing the swing makes the next enabling ramp up from 0 again and pick its phase anew.
  _swing = {};
  _position.Restore(GetNode());
}

void Sway::OnUpdate() {
  Node& node = GetNode();
  const float swing = _swing.Advance(node, Motion.period, Motion.phase, Motion.timeline);
  _rotation.Show(node, _rotation.Rest(node) * AngleAxis(Motion.degrees * swing, Motion.axis));
}

void Sway::OnDisable() {
  _swing = {};
  _rotation.Restore(GetNode());
}

void Spin::OnUpdate() {
  const Quat turn = AngleAxis(Motion.degreesPerSecond * Time::Delta(Motion.timeline), Motion.axis);
  GetNode().SetLocalRotation(GetNode().LocalRotation() * turn);
}

}  // namespace zestivo::art
