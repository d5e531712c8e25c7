#pragma once

#include "engine/animation/clip.h"
#include "engine/ui/fader.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace zestivo::art {

enum class RibbonColor { Red, Purple, Blue };

/// Darkens all behind it and stops touches. Each one is a pass over the whole screen: never show two at once.
Image& AddDimmer(Node& parent, float opacity = 0.72f);
/// Returns the lettering; its parent is the ribbon, which is 900 wide.
Label& AddRibbon(Node& parent, const Placement& placement, std::string title, RibbonColor color = RibbonColor::Red);
/// A cream panel with a lip and a dark rim.
Node& AddCard(Node& parent, std::string name, const Placement& placement);

struct PopupLook {
  std::string title;
  Vec2 size{820, 800};  ///< Of the card.
  RibbonColor ribbon = RibbonColor::Red;
};

struct PopupFrame {
  Ref<Fader> fader;  ///< Of the whole popup.
  Ref<Image> dimmer;
  Ref<Node> card;  ///< The parent for the content, which may also hang outside it.
  Ref<Node> ribbon;
  Ref<Label> title;
};

/// A dimmer, and a card in the middle of the screen with a ribbon across its top edge.
PopupFrame AddPopupFrame(Node& parent, const PopupLook& look);

inline constexpr float kSpringInSeconds = 0.45f;
inline constexpr float kShrinkOutSeconds = 0.22f;

/// The popup's entrance and exit, for the screen to add its own tracks and events to.
Clip SpringIn(const PopupFrame& frame, float seconds = kSpringInSeconds);
Clip ShrinkOut(const PopupFrame& frame);

/// A scale that grows from nothing with an overshoot, beginning at `start`.
Curve PopAt(float start, float seconds = 0.3f);
/// Sets a fader's opacity, for `Clip::Float`.
std::function<void(float)> OpacityOf(Fader& fader);

}  // namespace zestivo::art
