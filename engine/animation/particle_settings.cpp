/*
 * Picks a particle's start ray in a unit shape and stretches only its origin by the extents, and
 * builds stepped gradients for colours that must not mix.
 */
#include "engine/animation/particle_settings.h"

namespace zestivo {
namespace {

/// Even over the cap of that half angle about +z.
Vec3 InCap(float degrees, Vec2 sample) {
  // A sphere's area grows evenly with height along z, so the cosine is drawn, not the angle: at 60
  // degrees, a `sample.y` of 0.5 gives 0.75.
  const float along = Lerp(1.0f, std::cos(Radians(degrees)), sample.y);
  const float across = std::sqrt(std::max(0.0f, 1 - along * along));
  return {across * std::cos(sample.x * kTau), across * std::sin(sample.x * kTau), along};
}

Ray InUnitShape(const EmitterShape& shape, Vec2 sample, RandomStream& random) {
  switch (shape.kind) {
    case EmitterShape::Kind::Disc:
      return {Vec3(random.InCircle(), 0), InCap(shape.spread, sample)};
    case EmitterShape::Kind::Box:
      return {Vec3{random.Range(-1, 1), random.Range(-1, 1), random.Range(-1, 1)}, InCap(shape.spread, sample)};
    case EmitterShape::Kind::Sphere: {
      const Vec3 outwards = InCap(180, sample);
      // Volume grows with the cube of the radius; without the cube root, points would crowd the
      // centre.
      return {outwards * std::cbrt(random.Unit()), outwards};
    }
    case EmitterShape::Kind::Ring: {
      const Quat around = AngleAxis(360 * sample.x, kForward);
      return {around * kRight, around * AngleAxis(shape.spread * (2 * sample.y - 1), kUp) * kRight};
    }
  }
  return {};
}

}  // namespace

Gradient OneOf(std::initializer_list<Color> colors) {
  Gradient bands(std::initializer_list<Keyframe<Color>>{});
  float index = 0;
  // Three colours start at 0, 1/3 and 2/3; an empty list adds no key.
  for (const Color& color : colors) bands.Add({index++ / static_cast<float>(colors.size()), color, Ease::Step});
  return bands;
}

Ray EmitterShape::Pick(Vec2 sample, RandomStream& random) const {
  const Ray unit = InUnitShape(*this, sample, random);
  return {unit.origin * extents, unit.direction};
}

}  // namespace zestivo
