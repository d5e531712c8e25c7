#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/colliders.h"
#include "engine/scene/routine.h"
#include "game/framework/input/player_input_base.h"

namespace zestivo::memory_match {

class MemoryMatchController;

/// One card of the board, which takes its own taps: one finger at a time. It shows entry `MatchId` of its object types,
/// and two cards with the same id are a pair.
class MemoryMatchBlock final : public PlayerInputBase {
 public:
  static constexpr std::string_view kOpen = "Open";
  static constexpr std::string_view kClose = "Close";
  static constexpr std::string_view kWrong = "Wrong";
  static constexpr float kShowSeconds = 1.75f;

  struct Settings {
    int matchId = 0;
    Ref<Animator> blockAnimator;  ///< With the triggers "Open", "Close" and "Wrong".
    Ref<Collider> boxCollider;
    std::vector<Ref<Node>> objectTypes;  ///< One for each match id.
    Ref<Node> baseObject;
  };

  explicit MemoryMatchBlock(Settings settings)
      : _matchId(settings.matchId),
        _blockAnimator(settings.blockAnimator),
        _boxCollider(settings.boxCollider),
        _objectTypes(std::move(settings.objectTypes)),
        _baseObject(settings.baseObject) {}

  /// Shows the object of its id, and hides the others.
  void Init();
  /// Opens for a moment, and closes again.
  void ShowAnimation();
  void PickingAnimation() { _blockAnimator->SetTrigger(kOpen); }
  void CloseAnimation() { _blockAnimator->SetTrigger(kClose); }
  void NotMatchAnimation() { _blockAnimator->SetTrigger(kWrong); }
  /// A tap: closes the card when it is open and waiting, or else opens it.
  void BlockOpen();
  void ClearBlockFromOpenedList();
  void ClearBlockFromRemainList();
  void SetActiveInput(bool active) { _boxCollider->SetEnabled(active); }

  static MemoryMatchController& Controller();
  int MatchId() const { return _matchId; }
  Node& SelectedMainObject() const { return *_objectTypes.at(_matchId); }
  Node& BaseObject() const { return *_baseObject; }
  const std::vector<Ref<Node>>& ObjectTypes() const { return _objectTypes; }
  Animator& BlockAnimator() const { return *_blockAnimator; }
  bool TakesTaps() const { return _boxCollider->IsEnabled(); }

 private:
  void OnObjectSelected(const PointerEvent& event) override;
  Routine Show();

  int _matchId;
  Ref<Animator> _blockAnimator;
  Ref<Collider> _boxCollider;
  std::vector<Ref<Node>> _objectTypes;
  Ref<Node> _baseObject;
};

}  // namespace zestivo::memory_match
