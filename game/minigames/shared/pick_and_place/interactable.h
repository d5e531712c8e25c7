#pragma once

#include "engine/scene/component.h"

namespace zestivo::pick_and_place {

/// How a held piece follows the finger.
enum class PositionSetType {
  StaticY,  ///< Across the level ground at the piece's height, under a camera that looks down on it.
  StaticZ,  ///< Across the upright plane of the piece's z, for a camera that looks towards +z.
  Free,     ///< Across the plane through the piece that faces the camera, keeping the point it was taken by.
};

/// A piece that the input container can take up, carry and let go of.
class IInteractable : public Component {
 public:
  virtual void OnPointerDown() = 0;
  virtual void OnPointerUp() = 0;
  virtual void OnDrag() = 0;
  virtual bool AllowInteract() const = 0;
};

}  // namespace zestivo::pick_and_place
