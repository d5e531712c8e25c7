#pragma once

#include "engine/ui/button.h"
#include "game/art/palette.h"

// Buttons sink onto their lip under the finger. Each has a good size of its own when the placement gives none, and
// leaves its own node's position and scale free for the screen to animate.
namespace zestivo::art {

struct ButtonColors {
  Color face;
  Color lip;
};

inline constexpr ButtonColors kOrangeButton{kOrange, kOrangeLip};
inline constexpr ButtonColors kGreenButton{kGoGreen, Color::Hex(0x35901F)};
inline constexpr ButtonColors kBlueButton{Color::Hex(0x3FA9F5), Color::Hex(0x2468C4)};
inline constexpr ButtonColors kRedButton{kRed, Color::Hex(0xA81228)};
inline constexpr ButtonColors kPurpleButton{kPurple, Color::Hex(0x62299E)};

Button& AddPillButton(Node& parent, std::string name, Placement placement, std::string caption,
                      ButtonColors colors = kGreenButton);
/// A rounded square with one of the icons on it.
Button& AddIconButton(Node& parent, std::string name, Placement placement, std::string_view icon,
                      ButtonColors colors = kOrangeButton);
/// A pill with the video badge, which breathes to draw the eye.
Button& AddWatchAdButton(Node& parent, std::string name, Placement placement, std::string caption,
                         ButtonColors colors = kGreenButton);
/// Lettering alone, for the choice that should not compete.
Button& AddQuietButton(Node& parent, std::string name, Placement placement, std::string caption = "No Thanks");

/// A button with nothing on it yet: fill its `FaceOf`.
Button& AddBlankButton(Node& parent, std::string name, const Placement& placement, float radius, ButtonColors colors);
/// The part that sinks. Whatever is added to it sinks along.
Node& FaceOf(const Button& button);

}  // namespace zestivo::art
