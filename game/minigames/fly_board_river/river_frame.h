#pragma once

#include "engine/animation/spline.h"
#include "engine/scene/node.h"

namespace zestivo::fly_board_river {

/// Places on the river by the distance down it and the offset across and up, in the space of the spline's node.
class RiverFrame {
 public:
  explicit RiverFrame(const Spline& course) : _course(course) {}

  float Length() const { return _course.Length(); }
  float Fraction(float along) const { return Length() > 0 ? along / Length() : 0; }
  Quat Heading(float along) const { return LookRotation(_course.DirectionAt(Fraction(along))); }
  /// `offset` is across to the right and up, from the middle line at the ride's height.
  Vec3 At(float along, Vec2 offset = Vec2(0)) const {
    return _course.GetNode().ToLocal(_course.PositionAt(Fraction(along))) + Heading(along) * Vec3(offset, 0);
  }

 private:
  const Spline& _course;
};

}  // namespace zestivo::fly_board_river
