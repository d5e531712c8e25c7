#include "game/art/widgets/shine.h"

#include "engine/core/random.h"
#include "game/art/widgets/icons.h"
#include "game/art/widgets/idle_motion.h"

namespace zestivo::art {

Node& AddSunburst(Node& parent, const Placement& placement, Color color) {
  Node& sunburst = AddIcon(parent, "sunburst", placement, color).GetNode();
  sunburst.Add<IdleMotion>({.spin = -16});
  return sunburst;
}

Node& AddTwinkles(Node& parent, const Placement& placement, int count, Color color) {
  Node& twinkles = AddWidget(parent, "Twinkles", placement);
  RandomStream random(count);
  for (int i = 0; i < count; ++i) {
    const float angle = kTau * (i + random.Range(0, 0.6f)) / count;
    const Vec2 position = Vec2(std::cos(angle), std::sin(angle)) * placement.size * random.Range(0.4f, 0.5f);
    AddIcon(twinkles, "sparkle", {.position = position, .size = Vec2(random.Range(26, 44))}, color)
        .GetNode()
        .Add<IdleMotion>({.period = random.Range(0.9f, 1.6f), .phase = random.Unit(), .pulse = 0.9f});
  }
  return twinkles;
}

}  // namespace zestivo::art
