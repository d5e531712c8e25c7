#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "game/framework/input/player_input_base.h"
#include "game/framework/interface/easy_tutorial_handler.h"

namespace zestivo::pull_the_pin_peppers::bales {

/// Sits on a pin's handle and moves the handle's parent. The first drag pulls the pin out, and then it stays out. An
/// `EasyTutorialHandler` on the same node shows its first gesture until then.
class PullThePin final : public PlayerInputBase {
 public:
  struct Settings {
    Vec3 target;  ///< Where the pulled pin is, in the world.
  };

  explicit PullThePin(const Settings& settings) : Target(settings.target) {}

  /// From the end of the move.
  bool IsOut() const { return _used; }

  Vec3 Target;
  Signal<> MoveStarted;

 private:
  void OnCreate() override;
  void OnObjectDragged(const PointerEvent&) override;

  Ref<EasyTutorialHandler> _easyTutorialHandler;
  std::optional<Tween> _tween;
  bool _used = false;
};

}  // namespace zestivo::pull_the_pin_peppers::bales
