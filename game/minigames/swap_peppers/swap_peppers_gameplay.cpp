/*
 * Ties the peppers' moves to the rules: finds the partner for a moved pepper, reports each rope
 * that becomes complete and, when asked, tests whether the game is won. SetRopes must come first,
 * because it connects the Moved signals that drive OnPepperMoved. Node parentage tells which slot
 * and rope a pepper is on, and ToBoard reads the same tree into a Board.
 */
#include "game/minigames/swap_peppers/swap_peppers_gameplay.h"

#include "engine/animation/tween.h"
#include "game/framework/haptics/vibration_manager.h"
#include "game/minigames/swap_peppers/swap_peppers_minigame.h"

namespace zestivo::swap_peppers {
namespace {

constexpr float kNoneNearer = 1000;

}  // namespace

void SwapPeppersGameplay::SetRopes() {
  for (const Ref<SwapPeppersPepper>& pepper : _peppers) {
    pepper->Initialize();
    pepper->Movement().Moved.Connect(this, &SwapPeppersGameplay::OnPepperMoved);
  }
  _completeRopes.clear();
}

// The vibration comes at once, but the peppers are tested after the delay, in the state they have
// by then. Completed is raised only if FinishMini returns true.
void SwapPeppersGameplay::CheckIfGameCompleted() {
  VibrationManager::Vibrate(HapticKind::Success);
  Tween::After(*this, kCheckDelay, [this] {
    if (!std::ranges::all_of(_peppers, [](const Ref<SwapPeppersPepper>& pepper) { return pepper->isCorrectPlace(); })) {
      return;
    }
    if (SwapPeppersMinigame::Instance->FinishMini()) Completed.Raise();
  });
}

SwapPeppersPepperMovement& SwapPeppersGameplay::ReturnClosestPepper(Vec3 initialPos,
                                                                    SwapPeppersPepperMovement& pepper) {
  _distance = kNoneNearer;
  _closestPepper = {};
  const Vec3 from = pepper.GetNode().Position();
  for (const Ref<SwapPeppersPepper>& candidate : _peppers) {
    SwapPeppersPepperMovement& movement = candidate->Movement();
    if (movement.IsLocked() || movement.IsSwapping()) continue;
    _currentDistance = glm::distance(from, movement.GetNode().Position());
    // The lower bound also leaves out the pepper in hand, whose distance to itself is 0.
    if (_currentDistance > kMinPartnerDistance && _currentDistance < _distance) {
      _distance = _currentDistance;
      _closestPepper = movement;
    }
  }
  // The pepper itself is returned when no partner is left or its start is nearer. With a partner
  // 0.8 away, a start 0.5 away gives the pepper itself and a start 1.0 away gives the partner.
  if (!_closestPepper || glm::distance(from, initialPos) < _distance) _closestPepper = pepper;
  return *_closestPepper;
}

std::vector<Ref<Node>> SwapPeppersGameplay::Slots() const {
  std::vector<Ref<Node>> slots;
  for (const Ref<SwapPeppersRope>& rope : _ropes) {
    for (int i = 0; i < rope->GetNode().ChildCount(); ++i) {
      Node& child = rope->GetNode().Child(i);
      // Other children, such as the twine, are passed over. The order, rope by rope, sets the
      // indices of the Board that ToBoard fills.
      if (child.Name() == "Slot") slots.emplace_back(child);
    }
  }
  return slots;
}

Board SwapPeppersGameplay::ToBoard() const {
  Board board;
  for (const Ref<Node>& slot : Slots()) {
    board.ropes.push_back(slot->Parent()->Get<SwapPeppersRope>().Color());
    const SwapPeppersPepper* pepper = nullptr;
    for (int i = 0; i < slot->ChildCount() && !pepper; ++i) pepper = slot->Child(i).Find<SwapPeppersPepper>();
    board.peppers.push_back(pepper ? pepper->Color : board.ropes.back());
    // A slot without a pepper counts as filled and locked, so CanSwap refuses it and IsSolved
    // isn't held up by it.
    board.locked.push_back(pepper ? pepper->isCorrectPlace() : true);
  }
  return board;
}

bool SwapPeppersGameplay::IsRopeComplete(const SwapPeppersRope& rope) const {
  return std::ranges::all_of(_peppers, [&](const Ref<SwapPeppersPepper>& pepper) {
    // The grandparent decides, as a pepper hangs in a slot and the slot on a rope. Peppers
    // elsewhere pass, so one misplaced pepper on this rope is what makes the result false.
    return pepper->Movement().GetParent().Parent() != &rope.GetNode() || pepper->isCorrectPlace();
  });
}

void SwapPeppersGameplay::OnPepperMoved() {
  for (const Ref<SwapPeppersRope>& rope : _ropes) {
    if (std::ranges::find(_completeRopes, rope) != _completeRopes.end() || !IsRopeComplete(*rope)) continue;
    // Noted before the raise, so a handler that causes another move can't have the same rope
    // reported twice.
    _completeRopes.push_back(rope);
    RopeCompleted.Raise(*rope);
  }
}

}  // namespace zestivo::swap_peppers
