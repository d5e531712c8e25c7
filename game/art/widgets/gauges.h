#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/art/palette.h"

// Widgets that show a value. Each has a good size of its own when the placement gives none.
namespace zestivo::art {

struct CounterPill {
  Ref<Node> root;
  Ref<Node> icon;
  Ref<Label> amount;
};

/// A dark pill with a number, and the icon over its left end.
CounterPill AddCounterPill(Node& parent, std::string name, Placement placement, std::string_view icon = "coin");

/// Returns the bar inside the track: set its fill amount.
Image& AddProgressBar(Node& parent, std::string name, Placement placement, float fill = 0, Color color = kGoGreen);

/// An icon that rides on the end of a bar's filled part. Returns the icon.
Node& AddBarRider(Image& bar, std::string_view icon, float size);

struct Toggle {
  Ref<Button> button;
  Ref<Slider> slider;  ///< Set it to 0 or 1, and the knob glides there. Fingers reach only the button.
  Ref<Image> track;    ///< Tint it to show the state.
  Ref<Node> knob;
};

Toggle AddToggle(Node& parent, std::string name, Placement placement);

}  // namespace zestivo::art
