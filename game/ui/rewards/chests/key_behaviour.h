#pragma once

#include "engine/animation/animator.h"

namespace zestivo {

/// One of the keys that the player spends in the chest room.
class KeyBehaviour final : public Component {
 public:
  /// The animator has the triggers "Use" and "Reset".
  explicit KeyBehaviour(Ref<Animator> animator) : _animator(animator) {}

  bool IsUsed() const { return _isUsed; }
  void UseKey() { Set(true, "Use"); }
  void ResetKey() { Set(false, "Reset"); }

 private:
  void Set(bool isUsed, std::string_view trigger) {
    _isUsed = isUsed;
    if (_animator && _animator->IsLive()) _animator->SetTrigger(trigger);
  }

  Ref<Animator> _animator;
  bool _isUsed = false;
};

}  // namespace zestivo
