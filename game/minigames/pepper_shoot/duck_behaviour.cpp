/*
 * Carries a duck through one swim: SpawnDuck starts it, and a hit or the x limit ends it. Movement
 * runs only while _isMoving is set, and a hit clears that flag, so a duck that was hit can't also
 * count as missed. InitHead comes first, since it finds the animator and connects the event that
 * hides a hit duck.
 */
#include "game/minigames/pepper_shoot/duck_behaviour.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace zestivo::pepper_shoot {

void DuckBehaviour::InitHead(int index) {
  Node& head = *_settings.heads.at(index);
  head.SetActive(true);
  _head = head;
  _duckAnimator = head.Get<Animator>();
  _animEvent = head.Get<AnimEventTriggerDetector>();
  _animEvent->AnimEventOccuredNonParam.Connect(this, &DuckBehaviour::KillDuckWithAnimEvent);
}

void DuckBehaviour::SpawnDuck(Vec3 position) {
  _hit = false;
  GetNode().SetPosition(position);
  _isMoving = true;
  if (_settings.isBonusDuck) _speed = kBonusSpeed;
}

void DuckBehaviour::HitDuck() {
  if (_hit) return;
  _isMoving = false;
  _hit = true;
  DuckDown.Raise(_settings.isBonusDuck);
  Hit.Raise();
  // The node stays active so that the clip can play; KillDuckWithAnimEvent hides it afterwards.
  if (_duckAnimator) _duckAnimator->SetTrigger("Die");
}

void DuckBehaviour::KillDuckWithAnimEvent() { GetNode().SetActive(false); }

void DuckBehaviour::OnUpdate() {
  if (!_isMoving) return;
  Node& node = GetNode();
  // Drawn anew at each update, so a plain duck's speed flickers between 3.8 and 4.2.
  const float speed = _speed + Random().Range(-kSpeedWobble, kSpeedWobble);
  node.MoveBy(-node.Right() * speed * Time::Delta());
  if (node.Position().x >= kGoneX) return;
  _isMoving = false;
  node.SetActive(false);
  DuckMissed.Raise();
}

}  // namespace zestivo::pepper_shoot
