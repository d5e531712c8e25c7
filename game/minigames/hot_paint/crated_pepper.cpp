/*
 * Animates one pepper from the state of the spray and the paint counter. Each update sets the
 * shiver and, while spraying, checks the probes until the pepper counts as covered; Pop then marks
 * that once and raises Covered. Dance is started from outside.
 */
#include "game/minigames/hot_paint/crated_pepper.h"

#include "game/art/effects/bursts.h"
#include "game/art/effects/motions.h"

namespace zestivo::hot_paint {
namespace {

constexpr float kReach = 1.3f;
constexpr float kBareWhenCovered = 0.1f;

}  // namespace

void CratedPepper::OnUpdate() {
  Node& node = GetNode();
  const SprayJet& jet = *_settings.jet;
  // The edges are given in reverse: full strength within 0.3 of the jet's spot, half at 0.8 and
  // none from kReach on, in the pepper's own units.
  const float nearness = jet.IsSpraying() ? SmoothStep(kReach, 0.3f, glm::length(node.ToLocal(jet.Spot()))) : 0;
  _shiver = Lerp(_shiver, nearness, Damp(12, Time::Delta()));
  node.Child(0).SetLocalEuler({0, 0, 3.5f * _shiver * static_cast<float>(std::sin(Time::Now() * 34))});

  // BareShare goes through the probes, so it comes last. With 20 probes, 2 bare ones are not yet
  // few enough, but 1 is.
  if (!_covered && jet.IsSpraying() && BareShare() < kBareWhenCovered) Pop();
}

float CratedPepper::BareShare() const {
  // A probe that still differs from the pattern is bare. At least one probe is needed, as the
  // share divides by their number.
  const auto bare = std::ranges::count_if(_settings.probes, [&](Vec2 uv) { return _settings.counter->DiffersAt(uv); });
  return static_cast<float>(bare) / static_cast<float>(_settings.probes.size());
}

void CratedPepper::Pop() {
  // Set before the signal, so that handlers already see IsCovered() as true.
  _covered = true;
  Node& node = GetNode();
  const Vec3 front = node.ToWorld(kBack * 0.9f);
  const float scale = node.WorldScale().x;
  art::Squash(node.Child(0), 0.28f, 0.55f);
  art::BurstSparkles(*node.Parent(), front, {.scale = scale * 1.2f});
  art::PopRing(*node.Parent(), front, _settings.paint.Lighter(0.6f), {.scale = scale * 1.3f});
  Covered.Raise();
}

void CratedPepper::Dance(float delay) {
  Node& node = GetNode();
  // The jump is measured from the present position, so the pepper should be at rest in the crate
  // when this is called.
  const Vec3 out = node.LocalPosition() + Vec3(0, 0.25f, -1.1f);
  Tween::MoveLocal(node, out, 0.3f).Eased(Ease::OutQuad).Delay(delay).PingPong(1);
  Tween::RotateAroundLocal(node, kUp, 360, 0.6f).Eased(Ease::InOutSine).Delay(delay).OnComplete([&node] {
    art::Squash(node.Child(0));
  });
}

}  // namespace zestivo::hot_paint
