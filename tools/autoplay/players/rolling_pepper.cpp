#include "game/minigames/rolling_pepper/rolling_pepper_controller.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using rolling_pepper::CharController;
using rolling_pepper::PlatformObject;
using rolling_pepper::RollingPepperController;

/// How far ahead of the mouth it looks, and the half widths within which the mouth takes an item.
constexpr float kLookAhead = 3.2f;
constexpr float kTakes = 0.85f;
constexpr float kSafe = 1.05f;
/// It keeps its finger this far from the edges of the screen, and starts again from the middle.
constexpr float kMargin = 120;

/// The best place across the line for the mouth: near the next peppers and clear of the bad things, the nearer
/// ones counting more.
float BestX(const RollingPepperController& controller, const CharController& character) {
  const float mouthZ = character.Trigger().GetNode().Position().z;
  const float now = character.Model().Position().x;
  float best = now;
  float bestScore = -kInfinity;
  const auto items = AllActive<PlatformObject>(controller.CurrentLevel()->Platform().PlatformModel());
  for (float x = -2.2f; x <= 2.21f; x += 0.1f) {
    float score = -0.2f * std::abs(x - now);
    for (const Ref<const PlatformObject>& item : items) {
      const Vec3 at = item->GetNode().Position();
      const float ahead = mouthZ - at.z;
      if (ahead < -0.4f || ahead > kLookAhead) continue;
      const float weight = 1 / (1 + std::max(ahead, 0.0f));
      const float across = std::abs(at.x - x);
      if (item->PositiveConsumable()) {
        score += across < kTakes ? 4 * weight : 1.5f * weight / (1 + across);
      } else if (across < kSafe) {
        score -= 12 * weight;
      }
    }
    if (score > bestScore) {
      bestScore = score;
      best = x;
    }
  }
  return best;
}

}  // namespace

/// Presses to set the line rolling, then steers the taster along the rail with sideways slides of one touch.
Routine PlayRollingPepper(Finger& finger, const MiniGameManager& game) {
  const Ref<const RollingPepperController> controller = FirstActive<RollingPepperController>(game.GetNode());
  if (!controller || !controller->CurrentLevel()) co_return;
  const CharController& character = controller->CurrentLevel()->Character();
  const Vec2 middle = ScreenShare(0.5f, 0.22f);
  if (!finger.IsDown() || std::abs(finger.Position().x - middle.x) > middle.x - kMargin) {
    co_await finger.Release();
    co_await finger.Press(middle);
  }
  while (controller && finger.IsDown()) {
    if (!character.IsMoving() && character.GetNode().IsActiveInScene()) {
      // Before the first press and after the finish, the drag moves nothing.
      co_await NextFrame();
      if (!character.IsMoving()) co_return;
    }
    const float wanted = BestX(*controller, character);
    const float pixels = (wanted - character.Target().LocalPosition().x) / 0.03f;
    const Vec2 aim{finger.Position().x + pixels, finger.Position().y};
    if (aim.x < kMargin || aim.x > 2 * middle.x - kMargin) co_return;
    co_await finger.StepTowards(aim);
  }
}

}  // namespace zestivo::autoplay
