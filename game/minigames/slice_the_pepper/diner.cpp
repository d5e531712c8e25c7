/*
 * Plays the eater's reactions to what `EatPoint` reports. A half is tossed to the mouth on
 * `Reached` and celebrated on `Ate`, while a whole vegetable is thrown onto the scrap plate on
 * `Refused`. Between these events `OnUpdate` picks the mood each frame from the nearest moving
 * vegetable, the mouthfuls in flight and the cheering flag.
 */
#include "game/minigames/slice_the_pepper/diner.h"

#include "engine/physics/rigid_body.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/toss.h"
#include "game/minigames/slice_the_pepper/slice_the_pepper_minigame_manager.h"

namespace zestivo::slice_the_pepper {
namespace {

using art::Mood;

/// Where on the belt a pepper makes the mouth water.
constexpr float kTemptingDistance = 6;

// The belt runs towards -z, so the smallest z is the vegetable furthest along. Those that no
// longer move are passed over, and the result is null when none is left.
Node* NextVegetable(const Node& game) {
  Node* next = nullptr;
  for (const Vegetable* vegetable : game.FindAllInTree<Vegetable>()) {
    Node& node = vegetable->GetNode();
    if (vegetable->Moving && (!next || node.Position().z < next->Position().z)) next = &node;
  }
  return next;
}

// With collider and body off, physics no longer competes with the tweens that move the food.
// Clearing `Moving` also removes it from `NextVegetable`.
void TakeOffTheBelt(Node& food) {
  food.Get<Collider>().SetEnabled(false);
  if (auto* body = food.Find<RigidBody>()) body->SetEnabled(false);
  if (auto* vegetable = food.Find<Vegetable>()) vegetable->Moving = false;
}

}  // namespace

Diner::Diner(const Settings& settings) : _eater(settings.eater), _scrapPlate(settings.scrapPlate) {
  settings.eatPoint->Reached.Connect(this, &Diner::SnapUp);
  settings.eatPoint->Ate.Connect(this, &Diner::Savour);
  settings.eatPoint->Refused.Connect(this, &Diner::SwatAside);
}

void Diner::OnUpdate() {
  Node* next = NextVegetable(SliceThePepperMinigameManager::Instance->GetNode());
  // A half in flight is no longer found by `NextVegetable`, so the counter keeps the eater eager
  // until it is eaten.
  const bool tempted = _mouthfulsInTheAir > 0 || (next && next->Position().z < kTemptingDistance);
  _eater->Watch(next);
  _eater->SetMood(_cheering ? Mood::Cheering : tempted ? Mood::Eager : Mood::Idle);
}

void Diner::SnapUp(Node& half, float seconds) {
  ++_mouthfulsInTheAir;
  TakeOffTheBelt(half);
  // Arc and spin scale with the time left: a riding half with 0.75 seconds turns 300 degrees, a
  // kicked one with 0.1 seconds only 40.
  art::Toss(half, _eater->Mouth(), 1.7f * seconds, seconds);
  Tween::RotateAround(half, kRight, 400 * seconds, seconds);
  _eater->React(_cheering ? Mood::Cheering : Mood::Eager, seconds);
}

void Diner::Savour(Node& half) {
  --_mouthfulsInTheAir;
  const Vec3 mouth = _eater->Mouth().Position();
  art::ScatterSeeds(GetNode(), mouth, {.scale = 0.8f, .direction = kForward});
  // The node can still be read here, since it goes only after this frame. A half without a
  // `Vegetable` gets the seeds and no further reaction.
  const auto* vegetable = half.Find<Vegetable>();
  if (!vegetable) return;
  if (vegetable->VegetableType == VegetableType::ChilliPepper) {
    Tween::After(*this, 0.35f, [this] { _eater->React(Mood::OnFire, 0.9f); });
  } else {
    art::BurstHearts(GetNode(), mouth + kUp * 0.4f, {.scale = 1.3f});
  }
}

void Diner::SwatAside(Node& vegetable) {
  constexpr float kGlare = 0.3f;
  constexpr float kFlight = 0.55f;
  TakeOffTheBelt(vegetable);
  // The child count is read before the new spot is added, so each spot lies 0.3 above the last: on
  // a plate without children at 0.4, then 0.7, then 1.0.
  Node& spot = _scrapPlate->AddChild("Spot", {.position = {0, 0.4f + 0.3f * _scrapPlate->ChildCount(), 0}});
  art::Toss(vegetable, spot, 1.5f, kFlight).Delay(kGlare).OnComplete([this] {
    art::PuffSmoke(GetNode(), _scrapPlate->Position(), kWhite, {.scale = 0.8f});
  });
  Tween::RotateAround(vegetable, kForward, -360, kFlight).Delay(kGlare);
  Tween::Scale(vegetable, 0.8f, kFlight).Delay(kGlare);
}

}  // namespace zestivo::slice_the_pepper
