/*
 * Keeps the list of raw touches and moves each through its phases. `BeginFrame` drops what ended
 * and resets the rest, after which `Begin`, `Move` and `End` record the frame's changes.
 */
#include "engine/input/touches.h"

#include <algorithm>
#include <utility>

namespace zestivo {

bool Touches::WasKeyPressed(Key key) { return key != Key::None && std::ranges::count(Get()._pressedKeys, key) > 0; }

void Touches::BeginFrame() {
  std::vector<Touch> remaining;
  for (size_t i = 0; i < _touches.size(); ++i) {
    const Touch& touch = _touches[i];
    if (touch.phase == TouchPhase::Ended) continue;
    const bool ends = std::ranges::count(_endingNextFrame, i) > 0;
    remaining.push_back({touch.id, touch.position, Vec2(0), ends ? TouchPhase::Ended : TouchPhase::Stationary});
  }
  _touches = std::move(remaining);
  _endingNextFrame.clear();
}

void Touches::Begin(int id, Vec2 position) { _touches.push_back({id, position}); }

void Touches::Move(int id, Vec2 position) {
  Touch* touch = FindHeld(id);
  if (!touch || touch->position == position) return;
  // Several moves in a frame add up: 0 to 3 to 7 leaves a delta of 7.
  touch->delta += position - std::exchange(touch->position, position);
  if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
}

void Touches::End(int id) {
  Touch* touch = FindHeld(id);
  if (!touch) return;
  if (touch->phase == TouchPhase::Began) {
    // A touch that began in this frame must still show as `Began`, so its end is put off. The
    // index stays valid because entries are removed only in `BeginFrame`.
    _endingNextFrame.push_back(touch - _touches.data());
  } else {
    touch->phase = TouchPhase::Ended;
  }
}

// A finger pressed again may be listed twice, so lifted entries are passed over.
Touch* Touches::FindHeld(int id) {
  for (size_t i = 0; i < _touches.size(); ++i) {
    const bool lifted = _touches[i].phase == TouchPhase::Ended || std::ranges::count(_endingNextFrame, i) > 0;
    if (_touches[i].id == id && !lifted) return &_touches[i];
  }
  return nullptr;
}

}  // namespace zestivo
