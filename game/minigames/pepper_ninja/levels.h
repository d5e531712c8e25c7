#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/art/food/peppers.h"

namespace zestivo::pepper_ninja {

// The peppers fly in the plane z = 0 of the game's root, as the camera sees it: x to the right and y up.

/// The layer of the whole peppers, which the slicer cuts besides the halves.
inline constexpr int kPepperLayer = 9;

enum class Colour { Red, Green, Yellow, Purple };

/// "Sliceable_" and the colour's name, which chooses the cut faces.
std::string TagOf(Colour colour);
Color ColorOf(Colour colour);

/// An arc from one edge of the picture over `apex` to another, out of sight at both ends.
struct Flight {
  Vec2 from;
  Vec2 apex;
  Vec2 to;
  float seconds = 2.6f;
  float spin = 360;   ///< Degrees it tumbles over the flight.
  bool hangs = true;  ///< Slows to half speed about the top of the arc.

  /// On the arc, at a share of the way from 0 to 1.
  Vec2 At(float share) const;
};

struct Toss {
  art::PepperKind kind;
  Colour colour;
  Flight flight;
};

struct Layout {
  std::vector<Toss> peppers;  ///< In the order they fly.
};

std::span<const Layout> Layouts();

}  // namespace zestivo::pepper_ninja
