/*
 * Takes in the items that reach the head's trigger. A pepper is seized, pulled to the start point
 * and then drawn down to the end point, while a separate timer counts it. Other items are seized
 * and set off the disgust animation, without touching the count. The count drives the text and the
 * juice, and reaching the goal finishes the game through the manager's Instance.
 */
#include "game/minigames/pick_the_papper/pick_the_odd_shredder_behaviour.h"

#include "engine/core/random.h"
#include "game/framework/haptics/vibration_manager.h"
#include "game/minigames/pick_the_papper/pick_the_odd_mini_game_manager.h"

namespace zestivo::pick_the_papper {
namespace {

constexpr float kCatchSeconds = 0.3f;
constexpr float kTumbleSeconds = 0.3f;
constexpr float kSwallowSeconds = 2;
// Runs from the moment of contact, not from the end of the catch, so the count changes 0.2 seconds
// into the swallow.
constexpr float kCountDelay = 0.5f;
// Tied to kGoal: ten peppers at 0.1 bring the juice to 1.
constexpr float kJuicePerPepper = 0.1f;
constexpr float kJuiceSeconds = 0.25f;

// Makes the body kinematic so that physics doesn't fight the tweens, and sets the flag that makes
// later trigger contacts of the same item be ignored.
void Seize(ConveyorItem& item) {
  VibrationManager::Vibrate(HapticKind::Failure);
  item.Rigidbody->Options.kinematic = true;
  item.IsShredding = true;
}

Vec3 RandomEuler() {
  const auto angle = [] { return Random().Range(-170, 180); };
  return {angle(), angle(), angle()};
}

}  // namespace

PickTheOddShredderBehaviour::PickTheOddShredderBehaviour(Settings settings)
    : Juice(settings.juice),
      Particle1(std::move(settings.particle1)),
      Particle2(std::move(settings.particle2)),
      _animator(settings.animator),
      _animationStartPoint(settings.animationStartPoint),
      _animationEndPoint(settings.animationEndPoint) {}

std::string PickTheOddShredderBehaviour::CounterText(int count) {
  return std::to_string(count) + "/" + std::to_string(kGoal);
}

void PickTheOddShredderBehaviour::OnTriggerEnter(Collider& other) {
  ConveyorItem* item = ConveyorItem::Of(other);
  if (!item || item->IsShredding) return;
  // Both classes are final and derive from ConveyorItem, so at most one of these casts succeeds.
  if (auto* pepper = dynamic_cast<PickableObject*>(item)) OnPickableObjectShredding(*pepper);
  if (auto* odd = dynamic_cast<PickTheOddObject*>(item)) OnDisgustingObjectShredding(*odd);
}

void PickTheOddShredderBehaviour::OnPickableObjectShredding(PickableObject& pepper) {
  Seize(pepper);
  Node& node = pepper.GetNode();
  Tween::Move(node, AnimationStartPoint().Position(), kCatchSeconds).OnComplete(this, [this, &node] { Swallow(node); });
  StartShredding();
  Tween::After(*this, kCountDelay, [this, item = Ref(node)] { Count(*item); });
}

void PickTheOddShredderBehaviour::OnDisgustingObjectShredding(PickTheOddObject& item) {
  Seize(item);
  _animator->SetTrigger(kDisgust);
}

void PickTheOddShredderBehaviour::Swallow(Node& pepper) {
  Tween::Move(pepper, AnimationEndPoint().Position(), kSwallowSeconds).Eased(Ease::InSine);
  Tween::Rotate(pepper, RandomEuler(), kTumbleSeconds);
  Particle1(GetNode());
  Particle2(GetNode());
}

// Peppers that are still in the air at the win are swallowed, but the count, its sign and the juice stop at the goal.
void PickTheOddShredderBehaviour::Count(Node& pepper) {
  Tween::MoveLocalX(pepper, 0.2f, 0.05f).PingPong(Random().Int(8, 15));
  if (_numberOfRottens >= kGoal) return;
  ++_numberOfRottens;
  NumberOfRottens->SetText(CounterText(_numberOfRottens));
  // The height comes from the new total instead of being added to the old height, so quick catches
  // can't make it drift: the third pepper aims for 0.3.
  Tween::MoveLocalY(*Juice, _numberOfRottens * kJuicePerPepper, kJuiceSeconds);
  Counted.Raise(_numberOfRottens);
  if (_numberOfRottens >= kGoal) PickTheOddMiniGameManager::Instance->FinishGame();
}

}  // namespace zestivo::pick_the_papper
