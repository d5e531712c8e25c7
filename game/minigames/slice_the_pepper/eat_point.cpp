/*
 * Sorts what reaches the eater by tag and state, and reports it through signals. Kicked halves go
 * straight to `EatAfter`; everything else goes through `Receive`, which counts it and then has it
 * eaten or refused. The count also decides when the game finishes.
 */
#include "game/minigames/slice_the_pepper/eat_point.h"

#include "engine/animation/tween.h"
#include "game/minigames/shared/cut_plane_slicer.h"
#include "game/minigames/slice_the_pepper/slice_the_pepper_minigame_manager.h"
#include "game/minigames/slice_the_pepper/tags.h"

namespace zestivo::slice_the_pepper {
namespace {

constexpr float kKickedHalfDelay = 0.1f;
constexpr float kRidingHalfDelay = 0.75f;

}  // namespace

void EatPoint::OnTriggerEnter(Collider& other) {
  Node& arrival = other.GetNode();
  if (arrival.Tag() == kKickedHullTag) {
    // The tag changes before any signal is raised, so that a second entry does not count or eat
    // the same node again.
    arrival.SetTag(kHandledTag);
    EatAfter(kKickedHalfDelay, arrival);
  } else if (arrival.Tag() == kSliceableTag) {
    arrival.SetTag(kHandledTag);
    Receive(arrival);
  }
}

void EatPoint::Receive(Node& arrival) {
  // Counted before `Arrived` is raised, so listeners that read `Arrivals` see this one included.
  ++_finishRootAte;
  Arrived.Raise(arrival);
  auto* vegetable = arrival.Find<Vegetable>();
  if (vegetable && vegetable->IsSliced) {
    EatAfter(kRidingHalfDelay, arrival);
  } else if (vegetable) {
    _animator->SetTrigger("Angry");
    vegetable->Moving = false;
    Refused.Raise(arrival);
  }
  // The third arrival finishes the game at once, even though a riding half is eaten only 0.75
  // seconds later.
  if (_finishRootAte >= kArrivalsToFinish) SliceThePepperMinigameManager::Instance->FinishGame();
}

void EatPoint::EatAfter(float seconds, Node& half) {
  Tween::After(*this, seconds, [this, food = Ref(half)] {
    _animator->SetTrigger("Eat");
    // The half may have been destroyed during the delay; then `Ate` is not raised.
    if (!food) return;
    food->Destroy();
    Ate.Raise(*food);
  });
  Reached.Raise(half, seconds);
}

}  // namespace zestivo::slice_the_pepper
