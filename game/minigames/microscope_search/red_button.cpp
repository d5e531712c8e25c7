#include "game/minigames/microscope_search/red_button.h"

namespace zestivo::microscope_search {

void RedButton::OnPointerDown(const PointerEvent&) {
  if (_pressed) return;
  Tween::CancelAll(*_redButton);
  _press = Tween::MoveLocalY(*_redButton, kSunk, kPressSeconds).OnComplete([this] {
    OnPressed.Raise();
    if (_riseAfterPress) Rise();
  });
  _pressed = true;
}

// A tap shorter than the press lets the cap reach the bottom first: the press, ending last, would leave it down.
void RedButton::OnPointerUp(const PointerEvent&) {
  if (!_pressed) return;
  if (_press.IsActive()) {
    _riseAfterPress = true;
  } else {
    Rise();
  }
}

void RedButton::Rise() { Tween::MoveLocalY(*_redButton, 0, kReleaseSeconds); }

}  // namespace zestivo::microscope_search
