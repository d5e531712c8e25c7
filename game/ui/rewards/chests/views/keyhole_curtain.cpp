#include "game/ui/rewards/chests/views/keyhole_curtain.h"

#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"
#include "engine/ui/widget.h"
#include "game/art/cache.h"
#include "game/art/palette.h"
#include "game/ui/rewards/keys/rewarded_keys_manager.h"

namespace zestivo {
namespace {

constexpr Color kCloth = Color::Hex(0x4B2C96);
/// The size of the keyhole at which it clears the tallest screen, and a distance beyond every corner.
constexpr float kFullSize = 1300;
constexpr float kFarAway = 6000;

/// Every point of it can be seen from the origin, so what lies outside is a fan of convex pieces.
std::vector<Vec2> KeyholeOutline() {
  constexpr int kSteps = 40;
  std::vector<Vec2> outline{{-0.8f, -1.5f}, {0.8f, -1.5f}};
  for (int i = 0; i <= kSteps; ++i) {
    const float angle = Radians(Lerp(-62.0f, 242.0f, 1.0f * i / kSteps));
    outline.emplace_back(std::cos(angle), 0.6f + std::sin(angle));
  }
  return outline;
}

/// A ring of the curtain: so far outside the keyhole, in that colour.
struct Hem {
  float distance;
  Color color;
};

}  // namespace

void KeyholeCurtain::Shut() { Move(1, 0, true); }

void KeyholeCurtain::Lift() {
  Move(0, 1, false).OnComplete([this] { GetNode().SetActive(false); });
}

Tween KeyholeCurtain::Move(float from, float to, bool stopsTouches) {
  GetNode().SetActive(true);
  GetNode().Get<Widget>().Touchable = stopsTouches;
  _openness = from;
  _movement.Cancel();
  return _movement = Tween::Value(*this, from, to, RewardedKeysManager::kTransitionSeconds, [this](float openness) {
                       _openness = openness;
                     }).Unscaled();
}

void KeyholeCurtain::Draw(Painter& painter, const Rect& rect) const {
  const float size = kFullSize * Lerp(_openness, _openness * _openness * _openness, 0.7f);
  const float rim = std::min(0.14f * size, 34.0f);
  const Hem hems[] = {{0, art::kCoin.WithAlpha(0)},
                      {0.1f * rim, art::kCoin},
                      {rim, art::kCoin},
                      {1.1f * rim, kCloth},
                      {kFarAway, kCloth}};
  const auto corner = [&](Vec2 point, const Hem& hem) {
    return DrawVertex{.position = {rect.Center() + point * size + Normalized(point) * hem.distance, 0},
                      .color = hem.color};
  };

  const std::vector<Vec2>& outline = art::Cached([] { return KeyholeOutline(); });
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i];
    const Vec2 to = outline[(i + 1) % outline.size()];
    for (const Hem* hem = hems; hem + 1 != std::end(hems); ++hem) {
      painter.Picture({}, Quad{corner(from, hem[0]), corner(to, hem[0]), corner(to, hem[1]), corner(from, hem[1])},
                      kWhite);
    }
  }
}

KeyholeCurtain& AddKeyholeCurtain(Node& parent, int order) {
  Node& canvas = AddCanvas(parent, "KeyholeCurtain", order);
  return AddWidget(canvas, "Cloth", {.anchor = Anchor::kFill, .active = false}).Add<KeyholeCurtain>();
}

}  // namespace zestivo
