#pragma once

#include <vector>

#include "engine/core/current.h"
#include "engine/input/pointer_event.h"
#include "engine/input/touches.h"

namespace zestivo {

class PointerHandler;

/// Turns what the window or a scripted player reports into the raw touch list and the handlers' events.
/// Reports are queued, and delivered in order at the start of the next frame.
class PointerRouter : public Current<PointerRouter> {
 public:
  /// Positions are in the logical screen's units, y up. A negative id is refused with `std::invalid_argument`.
  static void Press(int id, Vec2 position);
  /// Moving or releasing a finger that is not down does nothing.
  static void Move(int id, Vec2 position);
  static void Release(int id, Vec2 position);
  /// Lifts every finger where it is, without a click.
  static void CancelAll();
  static void PressKey(Key key);
  /// The finger stays down, but what it pressed is let go without a click and gets no more drags: a scroll view does
  /// this once the finger moves the list rather than a button on it.
  static void TakeOver(int id);
  /// Text that the keyboard or an input method produced, in UTF-8.
  static void Type(const std::string& text);

  /// The latest event of that finger, for as long as `Touches` lists it; otherwise null.
  static const PointerEvent* LastEventOf(int id);

  /// The engine calls this once a frame.
  void Deliver();

 private:
  struct Report {
    enum class Kind { Press, Move, Release, CancelAll };

    Kind kind;
    int id = 0;
    Vec2 position{0};
  };

  /// The handlers of one node, as they were when a finger reached it.
  struct Receiver {
    Ref<Node> node;
    std::vector<Ref<Component>> handlers;
  };

  struct Finger {
    PointerEvent event;
    Vec2 reportedPosition;
    Receiver pressed;
    Receiver hovered;
  };

  using Hook = void (PointerHandler::*)(const PointerEvent&);

  static Receiver ReceiverOf(const PointerHit& hit);
  static void Send(const Receiver& receiver, const char* hookName, Hook hook, const PointerEvent& event);
  static void Hover(Finger& finger, const Receiver& receiver);
  static void Follow(Finger& finger);

  void Apply(const Report& report);
  void PutDown(int id, Vec2 position);
  void Lift(int id, bool mayClick);
  void ForgetLifted();
  Finger* FindFinger(int id);

  std::vector<Report> _reports;
  std::vector<Key> _keys;
  std::string _typed;
  std::vector<Finger> _fingers;
  std::vector<PointerEvent> _lifted;
};

}  // namespace zestivo
