#pragma once

#include <functional>

#include "game/art/shapes/shape.h"
#include "game/minigames/collect_peppers/field.h"

namespace zestivo::collect_peppers {

enum class GardenStyle {
  Patio,    ///< Flagstones inside a hedge.
  Lawn,     ///< Mown grass inside a picket fence.
  Terrace,  ///< A deck of boards on a windy roof, inside planters.
};

/// The middle of the ground plan, about which grounds are scaled.
inline constexpr Vec2 kMiddle{0, -6};
/// Beyond this the eater sits in the border's place.
inline constexpr float kBorderEnd = 7.4f;

/// Modelled on y = 0. The ground between two copies of the outline, scaled about the middle, so that no ground hides
/// another.
art::Shape Ground(const std::vector<Vec2>& outline, float inner, float outer, float tile);
/// Copies of a piece all along the outside of the outline up to the eater, each with +z pointing outwards.
art::Shape AlongBorder(const std::vector<Vec2>& outline, float spacing,
                       const std::function<art::Shape(int index)>& pieceAt);
inline Vec3 Flat(Vec2 point, float height = 0) { return {point.x, height, point.y}; }

/// All that is seen of the place: grounds, border, props, the eater's picnic cloth and the falling leaves.
/// Its meshes are kept by style, so each style belongs to one field.
void AddGarden(Node& level, const Field& field, GardenStyle style);

}  // namespace zestivo::collect_peppers
