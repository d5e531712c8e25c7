#include "engine/core/time.h"
#include "game/minigames/throw_halo/pinata.h"
#include "game/minigames/throw_halo/throw_halo_controller.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using namespace throw_halo;

/// Roughly how far the finger must pull to move the dots by one unit, sideways and up.
constexpr Vec2 kPullPerUnit{60, 28};

/// The time at which the flight would get that far ahead, or else its end.
float SecondsToReach(const ParabolaController& path, float z) {
  float seconds = 0;
  while (seconds < path.GetDuration() && path.GetPositionAtTime(seconds).z < z) seconds += 0.005f;
  return seconds;
}

/// Falling short counts as being low.
Vec2 OffTarget(const ParabolaController& path, Vec3 mouth) {
  const Vec3 off = path.GetPositionAtTime(SecondsToReach(path, mouth.z)) - mouth;
  return {off.x, off.y + off.z};
}

/// Judges by eye whether the pinata will be out of the way when the pepper passes.
class PinataWatch {
 public:
  explicit PinataWatch(Ref<const Pinata> pinata) : _pinata(pinata) {}

  /// Ask once a frame.
  bool IsClearOf(const ParabolaController& path) {
    if (!_pinata) return true;
    const Vec3 now = _pinata->GetNode().Position();
    const std::optional<float> before = std::exchange(_lastX, now.x);
    if (!before || Time::Delta() == 0) return false;
    const float seconds = SecondsToReach(path, now.z);
    const float expectedX = now.x + (now.x - *before) / Time::Delta() * seconds;
    return std::abs(expectedX - path.GetPositionAtTime(seconds).x) > Pinata::kRadius + 1.2f;
  }

 private:
  Ref<const Pinata> _pinata;
  std::optional<float> _lastX;
};

Routine Aim(Finger& finger, const Node& root) {
  const auto path = FirstActive<ParabolaController>(root);
  const auto mouth = FirstActive<MouthScript>(root);
  PinataWatch pinata(FirstActive<Pinata>(root));
  float secondsToSettle = finger.Whim().Range(0.3f, 0.7f);
  while (true) {
    const Vec2 off = OffTarget(*path, mouth->GetNode().Position());
    const bool isOnTarget = path->IsGreen() && glm::length(off) < 0.3f;
    if (isOnTarget) secondsToSettle -= Time::Delta();
    if (pinata.IsClearOf(*path) && isOnTarget && secondsToSettle <= 0) co_return;
    co_await finger.StepTowards(finger.Position() + off * kPullPerUnit * Damp(6, Time::UnscaledDelta()),
                                Finger::kCarefulSpeed);
  }
}

}  // namespace

/// One throw: it pulls until the dots run through the mouth.
Routine PlayThrowHalo(Finger& finger, const MiniGameManager& game) {
  const auto input = FirstActive<ThrowHaloInputHandler>(game.GetNode());
  co_await Until([&] { return input->PointerDown.HasListeners(); });
  co_await Seconds(finger.Whim().Range(0.6f, 1));
  const std::optional<Vec2> grip = ClearPointNear(ScreenShare(0.5f, 0.36f), input->GetNode(), 120);
  if (!grip) co_return;
  co_await finger.Press(*grip);
  // A bubble may have drifted under the finger meanwhile.
  if (FirstActive<TrajectoryHitControl>(game.GetNode())) co_await Aim(finger, game.GetNode());
  co_await finger.Release();
}

}  // namespace zestivo::autoplay
