/*
 * Makes light effects that run without help from the screen. A sunburst draws one ray picture
 * twelve times round its centre, and twinkles are scattered icons; IdleMotion turns the first and
 * pulses the second.
 */
#include "game/art/widgets/shine.h"

#include "engine/core/random.h"
#include "engine/ui/painter.h"
#include "game/art/widgets/icons.h"
#include "game/art/widgets/idle_motion.h"

namespace zestivo::art {
namespace {

/// One narrow picture, repeated round the middle: far cheaper to rasterise and to fill than a whole disc.
class Rays final : public Visual {
 public:
  explicit Rays(Color color) : _ray(Icon("ray")), _color(color) {}

  void Draw(Painter& painter, const Rect& rect) const override {
    // Fits a ray to half the height, and the width plays no part: a picture 200 high in a
    // rectangle 700 high is scaled by 1.75.
    const float scale = rect.Size().y / 2 / _ray.Size().y;
    const TextureRegion region = painter.RegionOf(_ray, Vec2(scale));
    const Vec2 size = _ray.Size() * scale;
    for (int i = 0; i < kRayCount; ++i) {
      const Vec2 out{std::cos(kTau * i / kRayCount), std::sin(kTau * i / kRayCount)};
      // v runs from the middle outwards and u across the ray.
      const auto corner = [&](float u, float v) {
        const Vec2 position = rect.Center() + out * (v * size.y) + Vec2(out.y, -out.x) * ((u - 0.5f) * size.x);
        return DrawVertex{Vec3(position, 0), region.uv.min + Vec2(u, v) * region.uv.Size()};
      };
      // One triangle is enough as the ray starts from a point, and it fills half the area a quad
      // would.
      painter.Picture(region.texture, std::array{corner(0.5f, 0), corner(0, 1), corner(1, 1)}, _color);
    }
  }

 private:
  static constexpr int kRayCount = 12;

  Sprite _ray;
  Color _color;
};

}  // namespace

Node& AddSunburst(Node& parent, const Placement& placement, Color color) {
  Node& sunburst = AddWidget(parent, "Sunburst", placement);
  sunburst.Add<Rays>(color);
  // Negative is clockwise; a full turn takes 360 / 16 = 22.5 s.
  sunburst.Add<IdleMotion>({.spin = -16});
  return sunburst;
}

Node& AddTwinkles(Node& parent, const Placement& placement, int count, Color color) {
  Node& twinkles = AddWidget(parent, "Twinkles", placement);
  // Seeded by the count, so equal counts give the same arrangement each time.
  RandomStream random(count);
  for (int i = 0; i < count; ++i) {
    // A star strays at most 0.6 of its own slot, so neighbours cannot meet: with 7 stars, slots
    // are about 51 degrees and gaps at least 20.
    const float angle = kTau * (i + random.Range(0, 0.6f)) / count;
    const Vec2 position = Vec2(std::cos(angle), std::sin(angle)) * placement.size * random.Range(0.4f, 0.5f);
    // A pulse of 0.9 takes the scale from 0.1 to 1.9 of its base.
    AddIcon(twinkles, "sparkle", {.position = position, .size = Vec2(random.Range(26, 44))}, color)
        .GetNode()
        .Add<IdleMotion>({.period = random.Range(0.9f, 1.6f), .phase = random.Unit(), .pulse = 0.9f});
  }
  return twinkles;
}

}  // namespace zestivo::art
