/*
 * Plays random input into the game, one frame at a time. Act first upsets the window's focus, then
 * counts down each finger's timer: at zero the finger changes between up and down, and until then
 * a moving one slides. The choices come from one seeded stream, so adding or reordering a draw
 * changes everything after it for the same seed.
 */
#include "tools/autoplay/chaos.h"

#include "engine/core/screen.h"
#include "engine/input/pointer_router.h"
#include "engine/ui/button.h"

namespace zestivo::autoplay {
namespace {

// How often each happens in a second.
constexpr float kFocusLossRate = 0.12f;
// Replaces the loss rate while the focus is away, so an absence lasts about 1 / 2.5 = 0.4 seconds
// on average.
constexpr float kFocusReturnRate = 2.5f;
constexpr float kPauseRate = 0.08f;
constexpr float kTurnRate = 3;
constexpr float kJumpRate = 0.4f;

// The shares of all presses.
constexpr float kOnButtons = 0.12f;
constexpr float kTaps = 0.35f;
constexpr float kWithinOneFrame = 0.08f;

constexpr float kLongestTap = 0.15f;
constexpr float kLongestHold = 1.6f;
constexpr float kLongestRest = 0.5f;  ///< Of the first finger; each further one rests longer.
constexpr float kLongestPause = 40;
constexpr float kTopSpeed = 4000;

}  // namespace

void Chaos::Act(float seconds) {
  Disturb(seconds);
  // A new finger is up with no time left, so all of them go down in the first frame.
  for (int id = 0; id < std::ssize(_touches); ++id) {
    Touch& touch = _touches[id];
    touch.secondsLeft -= seconds;
    if (touch.secondsLeft <= 0) {
      touch.isDown ? Release(id) : Press(id);
    } else if (touch.isDown && touch.velocity != Vec2(0)) {
      Slide(id, seconds);
    }
  }
}

void Chaos::Stop() {
  for (int id = 0; id < std::ssize(_touches); ++id) {
    if (_touches[id].isDown) Release(id);
  }
  SetFocused(true);
}

void Chaos::Disturb(float seconds) {
  // A rate times the frame's length is the chance for that frame: 0.12 a second over 0.05 seconds
  // gives 0.006.
  if (_random.Chance((_hasFocus ? kFocusLossRate : kFocusReturnRate) * seconds)) SetFocused(!_hasFocus);
  if (!_random.Chance(kPauseRate * seconds)) return;
  SetFocused(false);
  _game.GetEngine().SetPaused(true);
  // The clock moves up to 40 seconds while the engine is paused and no frame runs, so the game
  // meets the whole gap at once when it resumes.
  _game.GetClock().Advance(_random.Range(0, kLongestPause));
  _game.GetEngine().SetPaused(false);
  SetFocused(true);
}

void Chaos::Press(int id) {
  const std::optional<Vec2> button = _random.Chance(kOnButtons) ? AnyButton() : std::nullopt;
  // A press on a button stays a tap with no velocity, so it cannot slide off before it is
  // released. With no button to press, any point will do.
  const bool isTap = button || _random.Chance(kTaps);
  _touches[id] = {.isDown = true,
                  .secondsLeft = _random.Range(0, isTap ? kLongestTap : kLongestHold),
                  .position = button ? *button : AnyPoint(),
                  .velocity = isTap ? Vec2(0) : _random.InCircle() * kTopSpeed};
  PointerRouter::Press(id, _touches[id].position);
  // Goes down and up before the game runs a frame in between.
  if (_random.Chance(kWithinOneFrame)) Release(id);
}

void Chaos::Slide(int id, float seconds) {
  Touch& touch = _touches[id];
  if (_random.Chance(kTurnRate * seconds)) {
    const float speed = _random.Range(0, kTopSpeed);
    touch.velocity = Normalized(AnyPoint() - touch.position) * speed;
  }
  if (_random.Chance(kJumpRate * seconds)) touch.position = AnyPoint();
  // Held at the screen's edge, a finger goes on sending moves from there until it turns, jumps or
  // lifts.
  touch.position = glm::clamp(touch.position + touch.velocity * seconds, Vec2(0), Screen::Size());
  PointerRouter::Move(id, touch.position);
}

void Chaos::Release(int id) {
  PointerRouter::Release(id, _touches[id].position);
  // Overwrites the position, so the router must be told first. The longest rests are 0.5, 1.5 and
  // 2.5 seconds for fingers 0, 1 and 2.
  _touches[id] = {.secondsLeft = _random.Range(0, kLongestRest * (1 + 2 * id))};
}

void Chaos::SetFocused(bool focused) {
  // Tells the engine only about a real change, so callers may repeat a state freely.
  if (std::exchange(_hasFocus, focused) != focused) _game.GetEngine().SetFocused(focused);
}

Vec2 Chaos::AnyPoint() { return Screen::Size() * Vec2{_random.Unit(), _random.Unit()}; }

std::optional<Vec2> Chaos::AnyButton() {
  const std::vector<Button*> buttons = Button::AllPressable();
  return buttons.empty() ? std::nullopt : buttons[_random.Int(0, std::ssize(buttons))]->PressPoint();
}

}  // namespace zestivo::autoplay
