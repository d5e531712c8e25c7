#include "engine/animation/particle_settings.h"

namespace zestivo {
namespace {

/// Even over the cap of that angle about `direction`.
Vec3 Strayed(Vec3 direction, float degrees, RandomStream& random) {
  if (degrees <= 0) return direction;
  const float along = random.Range(std::cos(Radians(degrees)), 1);
  const Vec2 across = Normalized(random.InCircle()) * std::sqrt(std::max(0.0f, 1 - along * along));
  return FromToRotation(kForward, direction) * Vec3(across, along);
}

Ray InUnitShape(EmitterShape::Kind kind, RandomStream& random) {
  switch (kind) {
    case EmitterShape::Kind::Disc:
      return {Vec3(random.InCircle(), 0)};
    case EmitterShape::Kind::Box:
      return {Vec3{random.Range(-1, 1), random.Range(-1, 1), random.Range(-1, 1)}};
    case EmitterShape::Kind::Sphere: {
      const Vec3 outwards = random.Direction();
      return {outwards * std::cbrt(random.Unit()), outwards};
    }
    case EmitterShape::Kind::Ring: {
      const Vec3 outwards = AngleAxis(random.Range(0, 360), kForward) * kRight;
      return {outwards, outwards};
    }
  }
  return {};
}

}  // namespace

Gradient OneOf(std::initializer_list<Color> colors) {
  Gradient bands(std::initializer_list<Keyframe<Color>>{});
  float index = 0;
  for (const Color& color : colors) bands.Add({index++ / static_cast<float>(colors.size()), color, Ease::Step});
  return bands;
}

Ray EmitterShape::Pick(RandomStream& random) const {
  const Ray unit = InUnitShape(kind, random);
  return {unit.origin * extents, Strayed(unit.direction, spread, random)};
}

}  // namespace zestivo
