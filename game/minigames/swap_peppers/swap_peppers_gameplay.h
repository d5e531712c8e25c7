#pragma once

#include <vector>

#include "game/minigames/swap_peppers/board.h"
#include "game/minigames/swap_peppers/swap_peppers_pepper.h"
#include "game/minigames/swap_peppers/swap_peppers_rope.h"

namespace zestivo::swap_peppers {

/// One layout: ropes of slots, and a pepper in each slot.
class SwapPeppersGameplay final : public Component {
 public:
  static constexpr float kCheckDelay = 0.4f;
  /// Nearer than this to the dragged pepper, a pepper is not taken for its partner.
  static constexpr float kMinPartnerDistance = 0.25f;

  void AddRope(SwapPeppersRope& rope) { _ropes.emplace_back(rope); }
  void AddPepper(SwapPeppersPepper& pepper) { _peppers.emplace_back(pepper); }

  void SetRopes();
  void InitializeGame() { SetRopes(); }
  /// Success at once; the finish 0.4 seconds later if every pepper is locked by then.
  void CheckIfGameCompleted();
  /// The free pepper nearest the dragged one, or the dragged one itself when its starting point is nearer.
  SwapPeppersPepperMovement& ReturnClosestPepper(Vec3 initialPos, SwapPeppersPepperMovement& pepper);

  const std::vector<Ref<SwapPeppersRope>>& Ropes() const { return _ropes; }
  const std::vector<Ref<SwapPeppersPepper>>& Peppers() const { return _peppers; }
  /// The slots, rope by rope, and the rules' view of them.
  std::vector<Ref<Node>> Slots() const;
  Board ToBoard() const;
  bool IsRopeComplete(const SwapPeppersRope& rope) const;

  /// Every pepper is locked: raised once, at the check that finds it.
  Signal<> Completed;
  /// A rope whose slots all hold locked peppers.
  Signal<SwapPeppersRope&> RopeCompleted;

 private:
  void OnPepperMoved();

  std::vector<Ref<SwapPeppersRope>> _ropes;
  std::vector<Ref<SwapPeppersPepper>> _peppers;
  std::vector<Ref<SwapPeppersRope>> _completeRopes;
  float _currentDistance = 0;
  float _distance = 0;
  Ref<SwapPeppersPepperMovement> _closestPepper;
};

}  // namespace zestivo::swap_peppers
