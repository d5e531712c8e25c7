#include "game/minigames/collect_peppers/swivel_head.h"

#include "engine/core/time.h"

namespace zestivo::collect_peppers {
namespace {

/// It turns by the distance travelled, so a trembling finger does not spin it.
constexpr float kTurnPerUnit = 1.1f;
constexpr float kFastestTurn = 20;
constexpr float kFullEffortSpeed = 25;
constexpr float kSkidDegrees = 7;

}  // namespace

void SwivelHead::OnFixedUpdate() {
  const float rate = std::min(kFastestTurn, kTurnPerUnit * glm::length(_settings.body->Velocity()));
  _placeBefore = _settings.body->Position();
  _headingBefore = _heading;
  _heading = Slerp(_heading, GetNode().Rotation(), Damp(rate, Time::kFixedStep));
  _settings.bristles->SetRotation(_heading);
}

void SwivelHead::OnLateUpdate() {
  const float effort = Clamp01(glm::length(_settings.body->Velocity()) / kFullEffortSpeed);
  _effort = Lerp(_effort, effort, Damp(18, Time::Delta()));

  // The body is steered in every frame and so shown step by step; the model glides, as the peppers do.
  const float fraction = Time::FixedStepFraction();
  Node& model = *_settings.model;
  model.SetPosition(Lerp(_placeBefore, _settings.body->Position(), fraction));
  model.SetRotation(Slerp(_headingBefore, _heading, fraction) * AngleAxis(kSkidDegrees * _effort, kRight));
  model.SetLocalScale({1 + 0.06f * _effort, 1 - 0.14f * _effort, 1});
}

}  // namespace zestivo::collect_peppers
