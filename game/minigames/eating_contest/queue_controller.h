#pragma once

#include <deque>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "game/minigames/eating_contest/pepper.h"

namespace zestivo::eating_contest {

/// The two columns of peppers on the table, front first. A chosen pepper flies to the eater's mouth; the one left
/// beside it is cleared off the table as the queue moves up.
class QueueController final : public Component {
 public:
  struct Settings {
    std::vector<Ref<Node>> queuePointsLeft;  ///< Index 0 is the front.
    std::vector<Ref<Node>> queuePointsRight;
    Ref<Node> selectedTargetTransform;  ///< The mouth.
    Ref<Node> leftOutSceneTransform;
    Ref<Node> rightOutSceneTransform;
  };

  static constexpr float kMoveTime = 0.3f;

  explicit QueueController(Settings settings) : _settings(std::move(settings)) {}

  /// Puts every pepper of the level on its queue point. Throws `std::out_of_range` if a column is too short.
  void FirstSpawn(const std::vector<PepperQueue>& pairs);
  /// Sends the front pepper of that side to the mouth; `None` moves nothing.
  void Select(TrueDirection direction);
  /// Clears what is left of the front pair, and moves everything up by one point.
  void Forward();

  const std::deque<Ref<Node>>& LeftSlot() const { return _leftSlot; }
  const std::deque<Ref<Node>>& RightSlot() const { return _rightSlot; }
  const Settings& Points() const { return _settings; }

  /// As a chosen pepper reaches the mouth, just before it goes.
  Signal<Node&> Swallowed;
  /// As a pepper sets off out of the scene.
  Signal<Node&> Discarded;

 private:
  void MoveOut(std::deque<Ref<Node>>& slot, Node& outside);

  Settings _settings;
  std::deque<Ref<Node>> _leftSlot;
  std::deque<Ref<Node>> _rightSlot;
  int _totalPeper = 0;
  TrueDirection _lastSelection = TrueDirection::None;
};

}  // namespace zestivo::eating_contest
