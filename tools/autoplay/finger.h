#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace zestivo {
class Control;
}

namespace zestivo::autoplay {

/// A player's only way to act. It takes a person's time over everything and lands a little off its mark.
/// Points are on the logical screen (see `sight.h`), and are kept inside it. Speeds are in its units a second.
///
///     co_await finger.Press(OnScreen(game, pepper));
///     co_await finger.MoveTo(OnScreen(game, basket));
///     co_await finger.Release();
class Finger {
 public:
  static constexpr float kCarefulSpeed = 600;
  static constexpr float kUsualSpeed = 1500;
  /// A flick. Higher speeds are held to this.
  static constexpr float kTopSpeed = 4500;
  /// The furthest that it lands from where it aims.
  static constexpr float kAimError = 8;

  Finger(int id, uint64_t seed);

  /// The quarter of a second or so between seeing something unforeseen and answering it.
  Routine React();
  /// Travels there through the air, so that a later press at that point can be timed exactly.
  Routine HoverOver(Vec2 point);
  /// Lifts if need be, travels there and goes down.
  Routine Press(Vec2 point);
  /// A touch lasts for a twentieth of a second at least. Does nothing when the finger is up.
  Routine Release();
  /// Repeated on one spot, this gives about six taps a second.
  Routine Tap(Vec2 point);
  /// Follows a control that is still moving, and gives up if it goes out of reach.
  Routine Tap(Ref<Control> control);
  Routine Hold(Vec2 point, float seconds);

  /// Slides there in a straight line, or travels there if the finger is up.
  Routine MoveTo(Vec2 point, float speed = kUsualSpeed);
  /// One frame of `MoveTo`: call it in a loop to steer, or to follow something that moves.
  Routine StepTowards(Vec2 point, float speed = kUsualSpeed);
  /// Passes through the points at an even speed. Pass a named list: GCC 12 cannot take braces inside a `co_await`.
  Routine MoveAlong(std::vector<Vec2> path, float speed = kUsualSpeed);
  /// Presses on the first point, moves along the rest and releases.
  Routine Drag(std::vector<Vec2> path, float speed = kUsualSpeed);
  Routine Swipe(Vec2 from, Vec2 to, float speed = kUsualSpeed);

  /// Lifts at once, for whoever takes the finger over in the middle of a gesture.
  void Abandon();

  bool IsDown() const { return _isDown; }
  /// Where it means to be; the touch itself is up to `kAimError` away.
  Vec2 Position() const { return _aim; }
  /// For a player's own choices. A player must leave the game's `Random()` alone.
  RandomStream& Whim() { return _random; }

 private:
  /// Moves up to that far towards the point, and gives the distance left over.
  float Advance(Vec2 point, float distance);
  Vec2 TouchPoint() const;

  int _id;
  RandomStream _random;
  Vec2 _aim;
  Vec2 _error{0};
  bool _isDown = false;
  double _restsUntil = 0;  ///< The earliest time at which it can next go down or up.
};

}  // namespace zestivo::autoplay
