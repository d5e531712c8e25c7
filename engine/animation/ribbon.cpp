#include "engine/animation/ribbon.h"

namespace zestivo {

void Ribbon::Follow(Vec3 head, float step, float seconds) {
  for (int i = 0; i < _count; ++i) _points[i].age += step;

  // The old head stays behind as a point of the path once it is far enough in time from the one before.
  if (_count < 2 || _points[1].age - _points[0].age >= seconds / (kCapacity - 3)) {
    _count = std::min(_count + 1, kCapacity);
    std::shift_right(_points.begin(), _points.begin() + _count, 1);
  }
  _points[0] = {head, 0};

  while (_count > 2 && _points[_count - 2].age >= seconds) --_count;
  Point& tail = _points[_count - 1];
  if (_count > 1 && tail.age > seconds) {
    const Point& before = _points[_count - 2];
    tail = {Lerp(before.position, tail.position, InverseLerp(before.age, tail.age, seconds)), seconds};
  }
}

void Ribbon::Draw(FrameGeometry& geometry, const TrailStyle& style, const Mat4& toWorld, float scale,
                  Color tint) const {
  if (_count < 2) return;
  const auto at = [&](int i) { return Vec3(toWorld * Vec4(_points[std::clamp(i, 0, _count - 1)].position, 1)); };

  Quad quad;
  Vec3 side = kZero;
  for (int i = 0; i < _count; ++i) {
    const Vec3 center = at(i);
    const Vec3 across = Normalized(glm::cross(at(i - 1) - at(i + 1), center - geometry.EyePosition()));
    // Where the path doubles back the band keeps its sides, or it would twist into a bow tie.
    side = glm::dot(across, side) < 0 ? -across : across;

    const float share = InverseLerp(0, _points[_count - 1].age, _points[i].age);
    const Vec3 half = side * (style.width * style.taper.At(share) * scale / 2);
    const Rgba8 color = style.color.At(share) * tint;
    quad = {quad[3], quad[2], {center + half, {share, 1}, color}, {center - half, {share, 0}, color}};
    if (i > 0 && center != at(i - 1)) geometry.AddQuad(style.brush, quad);
  }
}

}  // namespace zestivo
