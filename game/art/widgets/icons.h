#pragma once

#include "engine/ui/image.h"

namespace zestivo::art {

/// A picture of `assets/icons` by its bare name, such as "coin". The white ones are meant for tinting.
Sprite Icon(std::string_view name);
/// Keeps the picture's shape; without a size it has its own. The node is named after the picture.
Image& AddIcon(Node& parent, std::string_view name, const Placement& placement = {}, Color tint = kWhite);

/// A flat rounded box. A radius of half its height makes a pill.
Image& AddPlate(Node& parent, std::string name, const Placement& placement, float radius, Color color);

/// Fills the parent, less a margin all round. A negative margin reaches beyond it.
constexpr Placement Inset(float margin) { return {.anchor = Anchor::kFill, .size = Vec2(-2 * margin)}; }

/// The placement, with the fallback as its size if it names none.
inline Placement Sized(Placement placement, Vec2 fallback) {
  if (placement.size == Vec2(0)) placement.size = fallback;
  return placement;
}

/// "#RRGGBB", for vector art that is written in code.
std::string SvgColor(Color color);

}  // namespace zestivo::art
