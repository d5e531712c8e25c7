#pragma once

#include <span>

#include "game/art/characters/eater_look.h"
#include "game/art/food/peppers.h"

namespace zestivo::hot_paint {

/// The crate's inside, across and up. The peppers lie within it, in the xy plane of its face.
inline constexpr Vec2 kCrateSize{4.9f, 4.6f};

struct Berth {
  Vec2 place;
  float lean = 0;  ///< Anticlockwise.
};

struct Layout {
  art::PepperKind kind;
  Vec3 pepperScale;  ///< Across, up and deep.
  float nod = 0;     ///< Degrees by which the stems come forward.
  std::vector<Berth> berths;
  art::Shape (*crate)();

  /// The paint at a point of a pepper, from the pepper's middle.
  Color (*pattern)(Vec2 point);
  Color paint;
  Color accent;
  const char* emblem;  ///< For the can's label: SVG path data, 100 across around the origin.

  Color wall;
  art::EaterLook artist;
};

std::span<const Layout> Layouts();

}  // namespace zestivo::hot_paint
