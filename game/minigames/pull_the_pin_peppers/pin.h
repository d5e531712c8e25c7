#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "game/framework/input/player_input_base.h"

namespace zestivo::pull_the_pin_peppers {

/// Sits on a pin's handle and moves the handle's parent. The first drag pulls the pin out; after that, each lift of the
/// finger and new drag slides it the other way.
class Pin final : public PlayerInputBase {
 public:
  struct Settings {
    Vec3 target;  ///< Where the pulled pin is, in the world.
  };

  explicit Pin(const Settings& settings) : Target(settings.target) {}

  /// Changes when a move ends.
  bool IsOut() const { return _used; }

  Vec3 Target;
  Signal<> MoveStarted;

 private:
  void OnCreate() override;
  void OnObjectDragged(const PointerEvent&) override;
  void OnObjectReleased(const PointerEvent&) override { _released = true; }

  void Slide(bool out);

  Vec3 _initialPos = kZero;
  std::optional<Tween> _tween;
  bool _used = false;
  bool _released = false;
};

}  // namespace zestivo::pull_the_pin_peppers
