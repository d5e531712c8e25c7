#pragma once

#include "engine/core/signal.h"
#include "game/framework/input/player_input_base.h"

namespace zestivo {

/// What an event of an `InputAdapter` carries.
namespace payload {

struct Pointer {
  using Event = Signal<const PointerEvent&>;
  static void Raise(const Event& event, const PointerEvent& pointer) { event.Raise(pointer); }
};

struct Position {
  using Event = Signal<Vec3>;
  static void Raise(const Event& event, const PointerEvent& pointer) { event.Raise({pointer.position, 0}); }
};

struct Delta {
  using Event = Signal<Vec3>;
  static void Raise(const Event& event, const PointerEvent& pointer) { event.Raise({pointer.delta, 0}); }
};

struct Nothing {
  using Event = Signal<>;
  static void Raise(const Event& event, const PointerEvent&) { event.Raise(); }
};

}  // namespace payload

/// Turns any number of fingers into one gesture: a press, the drags of whichever finger is oldest, and a release when
/// the last one lifts. A game names its adapter and chooses the payloads:
///
///     class BladeInput final : public InputAdapter<payload::Position, payload::Delta, payload::Nothing> {};
template <class Press = payload::Pointer, class Drag = payload::Pointer, class Release = payload::Pointer>
class InputAdapter : public PlayerInputBase {
 public:
  typename Press::Event OnSelected;
  typename Drag::Event OnDrag;
  typename Release::Event OnRelease;

 private:
  void InitOnActivate() final { MultiTouchSupport = true; }
  void OnObjectSelected(const PointerEvent& event) final { Press::Raise(OnSelected, event); }
  void OnObjectDragged(const PointerEvent& event) final { Drag::Raise(OnDrag, event); }
  void OnObjectReleased(const PointerEvent& event) final { Release::Raise(OnRelease, event); }
};

}  // namespace zestivo
