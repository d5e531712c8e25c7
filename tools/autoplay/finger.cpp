/*
 * Turns gestures into pointer events spread over frames. Press, MoveTo and Release are the steps
 * that the longer gestures are made of; they move one shared aim, which reaches the router only
 * while the finger is down. A shared rest time keeps touches and the gaps between them from being
 * too short.
 */
#include "tools/autoplay/finger.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/pointer_router.h"
#include "engine/ui/control.h"

namespace zestivo::autoplay {
namespace {

constexpr float kAirSpeed = 3000;
constexpr float kFastestReaction = 0.2f;
constexpr float kSlowestReaction = 0.32f;
constexpr float kShortestRest = 0.05f;
constexpr float kLongestRest = 0.09f;

Vec2 WithinScreen(Vec2 point) {
  // Adding the coordinates catches NaN or infinity in either one; clamping would not repair a NaN.
  if (!std::isfinite(point.x + point.y)) throw std::invalid_argument("A finger was sent to no point at all");
  return glm::clamp(point, Vec2(1), Screen::Size() - 1.0f);
}

// At 60 frames a second the top speed gives 4500 / 60 = 75 units.
float FrameDistance(float speed) { return std::min(speed, Finger::kTopSpeed) * Time::UnscaledDelta(); }

}  // namespace

Finger::Finger(int id, uint64_t seed) : _id(id), _random(seed), _aim(Screen::Size() * Vec2(0.5f, 0.25f)) {}

Routine Finger::React() { co_await RealSeconds(_random.Range(kFastestReaction, kSlowestReaction)); }

Routine Finger::HoverOver(Vec2 point) {
  // Lifts first so that the trip is not a drag. The rest runs during the trip, so a long one adds
  // no further wait.
  co_await Release();
  co_await MoveTo(point, kAirSpeed);
  while (Time::UnscaledNow() < _restsUntil) co_await NextFrame();
}

Routine Finger::Press(Vec2 point) {
  co_await HoverOver(point);
  // Drawn once for each press and kept until the next, so a whole drag is offset evenly and does
  // not tremble.
  _error = _random.InCircle() * kAimError;
  _isDown = true;
  _restsUntil = Time::UnscaledNow() + _random.Range(kShortestRest, kLongestRest);
  PointerRouter::Press(_id, TouchPoint());
  co_await NextFrame();
}

Routine Finger::Release() {
  if (!_isDown) co_return;
  while (Time::UnscaledNow() < _restsUntil) co_await NextFrame();
  Abandon();
  co_await NextFrame();
}

Routine Finger::Tap(Vec2 point) {
  co_await Press(point);
  co_await Release();
}

Routine Finger::Tap(Ref<Control> control) {
  co_await Release();
  // Asks for the point again each frame, and ends without a tap once the control is gone or cannot
  // be pressed.
  while (const std::optional<Vec2> point = control ? control->PressPoint() : std::nullopt) {
    if (glm::distance(*point, _aim) <= FrameDistance(kAirSpeed)) {
      co_await Tap(*point);
      co_return;
    }
    co_await StepTowards(*point, kAirSpeed);
  }
}

Routine Finger::Hold(Vec2 point, float seconds) {
  co_await Press(point);
  co_await RealSeconds(seconds);
  co_await Release();
}

// Compares with the clamped point, since the aim could never equal one outside the screen.
Routine Finger::MoveTo(Vec2 point, float speed) {
  while (_aim != WithinScreen(point)) co_await StepTowards(point, speed);
}

Routine Finger::StepTowards(Vec2 point, float speed) {
  Advance(point, FrameDistance(speed));
  co_await NextFrame();
}

Routine Finger::MoveAlong(std::vector<Vec2> path, float speed) {
  for (size_t next = 0; next < path.size();) {
    // Carries the distance left over at one point on to the next, so corners cost no speed: with
    // 75 units to go and a point 30 away, 45 remain for the next stretch.
    for (float distance = FrameDistance(speed); distance > 0 && next < path.size();) {
      distance = Advance(path[next], distance);
      if (_aim == WithinScreen(path[next])) ++next;
    }
    co_await NextFrame();
  }
}

Routine Finger::Drag(std::vector<Vec2> path, float speed) {
  // An empty path throws std::out_of_range here, before anything is pressed.
  co_await Press(path.at(0));
  co_await MoveAlong(path, speed);
  co_await Release();
}

Routine Finger::Swipe(Vec2 from, Vec2 to, float speed) { return Drag({from, to}, speed); }

void Finger::Abandon() {
  // Makes a second call harmless. Unlike Release, this does not wait for the touch to reach its
  // shortest length.
  if (!std::exchange(_isDown, false)) return;
  _restsUntil = Time::UnscaledNow() + _random.Range(kShortestRest, kLongestRest);
  PointerRouter::Release(_id, TouchPoint());
}

float Finger::Advance(Vec2 point, float distance) {
  const Vec2 goal = WithinScreen(point);
  const float way = glm::distance(_aim, goal);
  // Lands exactly on the goal when it is in reach, which the equality tests in MoveTo and
  // MoveAlong depend on. It also avoids dividing by zero when the finger is already there.
  _aim = way <= distance ? goal : Lerp(_aim, goal, distance / way);
  if (_isDown) PointerRouter::Move(_id, TouchPoint());
  return std::max(distance - way, 0.0f);
}

// Clamps again, because the error can carry an aim near the edge off the screen.
Vec2 Finger::TouchPoint() const { return WithinScreen(_aim + _error); }

}  // namespace zestivo::autoplay
