/*
 * Decides whether a control takes input, and looks for a point where a finger would reach it by
 * trying the hit test at nine places on its rectangle.
 */
#include "engine/ui/control.h"

#include "engine/core/screen.h"
#include "engine/input/hit_test.h"
#include "engine/ui/fader.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/widget.h"

namespace zestivo {

bool Control::AcceptsInput() const { return Interactable && IsLive() && Fader::AllowsInteraction(GetNode()); }

std::optional<Vec2> Control::PressPoint() const {
  if (!AcceptsInput() || GetNode().IsSuspended()) return std::nullopt;
  const UiFrame frame = UiFrame::Of(GetNode());
  const Rect screen{{0, 0}, Screen::Size()};
  // The centre comes first. The points near the rim still find a control that is partly covered or
  // partly off the screen.
  constexpr float kShares[] = {0.5f, 0.15f, 0.85f};
  for (const float y : kShares) {
    for (const float x : kShares) {
      const Vec2 point = frame.ToScreen(frame.rect.min + frame.rect.Size() * Vec2(x, y));
      const PointerHit hit = screen.Contains(point) ? HitTest(point) : PointerHit{};
      // The hit may be a label or an image below the control, so the node that would receive the
      // pointer is what counts.
      if (hit && FindPointerReceiver(*hit.node) == &GetNode()) return point;
    }
  }
  return std::nullopt;
}

// The widget must be on the node before the control is added, as `AddButton` does it.
void Control::OnCreate() { GetNode().Get<Widget>().Touchable = true; }

}  // namespace zestivo
