/*
 * Keeps two deques of pepper nodes in step with two lists of queue points, where the node at index
 * i belongs at point i. FirstSpawn fills the deques, Select takes the front pepper of one side,
 * and Forward takes the front of the side that was not chosen and slides the rest up. Select has
 * to come before Forward for a pair, because Forward reads _lastSelection to know which front is
 * already gone.
 */
#include "game/minigames/eating_contest/queue_controller.h"

#include "engine/animation/tween.h"

namespace zestivo::eating_contest {
namespace {

Node& Dequeue(std::deque<Ref<Node>>& slot) {
  Node& front = *slot.front();
  slot.pop_front();
  return front;
}

void MoveUp(const std::deque<Ref<Node>>& slot, const std::vector<Ref<Node>>& points) {
  for (size_t i = 0; i < slot.size(); ++i) {
    Tween::Move(*slot[i], points.at(i)->Position(), QueueController::kMoveTime);
  }
}

}  // namespace

void QueueController::FirstSpawn(const std::vector<PepperQueue>& pairs) {
  _leftSlot.clear();
  _rightSlot.clear();
  for (const PepperQueue& pair : pairs) {
    Node& left = pair.LeftPepper().Model(GetNode());
    left.SetPosition(_settings.queuePointsLeft.at(_totalPeper)->Position());
    _leftSlot.emplace_back(left);
    Node& right = pair.RightPepper().Model(GetNode());
    right.SetPosition(_settings.queuePointsRight.at(_totalPeper)->Position());
    _rightSlot.emplace_back(right);
    ++_totalPeper;
  }
}

void QueueController::Select(TrueDirection direction) {
  _lastSelection = direction;
  if (direction == TrueDirection::None) return;
  const bool left = direction == TrueDirection::LeftSide;
  std::deque<Ref<Node>>& slot = left ? _leftSlot : _rightSlot;
  if (slot.empty()) return;
  Node& pepper = Dequeue(slot);
  if (left) Tween::Scale(pepper, 0, kMoveTime);
  Tween::Move(pepper, *_settings.selectedTargetTransform, kMoveTime).OnComplete(this, [this, &pepper] {
    // The node is still active while listeners run, so they can read its position and its pepper
    // before it is hidden.
    Swallowed.Raise(pepper);
    pepper.SetActive(false);
  });
}

void QueueController::Forward() {
  // After LeftSide, Select has already dequeued the left front, so only the right one goes out
  // here; after None both fronts do.
  if (_lastSelection != TrueDirection::LeftSide) MoveOut(_leftSlot, *_settings.leftOutSceneTransform);
  if (_lastSelection != TrueDirection::RightSide) MoveOut(_rightSlot, *_settings.rightOutSceneTransform);
  MoveUp(_leftSlot, _settings.queuePointsLeft);
  MoveUp(_rightSlot, _settings.queuePointsRight);
}

void QueueController::MoveOut(std::deque<Ref<Node>>& slot, Node& outside) {
  if (slot.empty()) return;
  Node& pepper = Dequeue(slot);
  Discarded.Raise(pepper);
  Tween::Move(pepper, outside.Position(), kMoveTime);
}

}  // namespace zestivo::eating_contest
