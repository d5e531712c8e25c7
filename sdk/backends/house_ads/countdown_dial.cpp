/*
 * Builds a countdown dial from stacked discs and updates it. `AddCountdownDial` leaves the number
 * empty, so `Show` has to run before the dial tells anything, and again as the time passes.
 */
#include "sdk/backends/house_ads/countdown_dial.h"

#include "engine/animation/ease.h"

namespace zestivo::sdk {

void CountdownDial::Show(float secondsLeft, float secondsInAll) {
  // With 4.2 seconds left it shows 5. It stops at 1, even when no time is left.
  const float number = std::max(1.0f, std::ceil(secondsLeft));
  _ring->SetFillAmount(secondsLeft / secondsInAll);
  _number->SetText(std::to_string(static_cast<int>(number)));
  // Each new number springs from half size to full in its first quarter of a second.
  _number->GetNode().SetLocalScale(Lerp(0.5f, 1.0f, Eased(Ease::OutBack, 4 * (number - secondsLeft))));
}

CountdownDial& AddCountdownDial(Node& parent, const Placement& placement) {
  const float size = placement.size.y;
  const auto inset = [&](float share) { return Placement{.size = Vec2(size * share)}; };
  Node& dial = AddImage(parent, "Dial", placement, {.sprite = Sprite::Circle(), .tint = theme::kInk}).GetNode();
  Image& ring = AddImage(dial, "Ring", inset(0.92f),
                         {.sprite = Sprite::Circle(), .tint = Color::Hex(0xFFC21F), .fill = Fill::Anticlockwise});
  // The rim covers the middle of the yellow disc, so that only a band from 0.7 to 0.92 of the size
  // is left as the ring.
  AddImage(dial, "Rim", inset(0.7f), {.sprite = Sprite::Circle(), .tint = theme::kInk});
  AddImage(dial, "Face", inset(0.64f), {.sprite = Sprite::Circle(), .tint = theme::kTitle});
  return dial.Add<CountdownDial>(ring, AddLabel(dial, "Number", {}, "", {.size = size * 0.5f}));
}

}  // namespace zestivo::sdk
