/*
 * Reads the state of the torch and the flame each frame and turns it into motion, sparks, a mood
 * and a needle angle, without changing the heat itself. The done signal adds a burst over each
 * berth and a cheer.
 */
#include "game/minigames/grill_master/sizzle.h"

#include "game/art/effects/bursts.h"
#include "game/minigames/grill_master/layout.h"

namespace zestivo::grill_master {
namespace {

constexpr float kEmbersPerSecond = 45;
/// Degrees from upright, to the left.
constexpr float kColdNeedle = 70;

}  // namespace

void Sizzle::OnStart() {
  _settings.eater->Eater().Watch(_settings.jet->Tip());
  _settings.heat->GrillFinished.Connect(this, &Sizzle::OnDone);
}

void Sizzle::OnUpdate() {
  const bool grilling = _settings.heat->IsGrilling();
  const bool scorching = _settings.jet->IsBurning() && _settings.jet->Lands();
  _settings.embers->Options.rate = scorching ? kEmbersPerSecond : 0;
  // Eased, not switched, so the trembling swells and fades. It dies away once the food is done,
  // though the embers go on wherever the flame lands.
  _shiver = Lerp(_shiver, grilling ? 1.0f : 0.0f, Damp(10, Time::Delta()));
  const float wave = static_cast<float>(std::sin(Time::Now() * 31));
  _settings.food->SetLocalEuler({0, 0, 0.8f * _shiver * wave});
  _settings.food->SetLocalScale(Vec3(1 + 0.012f * _shiver * wave, 1 - 0.02f * _shiver * wave, 1));
  _settings.eater->Eater().SetMood(scorching ? art::Mood::Eager : art::Mood::Idle);
  // Doneness 0 gives 70 degrees, 0.5 gives 0 and 1 gives -70, with up to 4 degrees of tremble on
  // top.
  const float needle = Lerp(kColdNeedle, -kColdNeedle, _settings.heat->Doneness()) + 4 * _shiver * wave;
  _settings.needle->SetLocalEuler({0, 0, needle});
}

void Sizzle::OnDone() {
  Node& food = *_settings.food;
  // The food here is the model inside its holder, so two steps up is the set, where the bursts do
  // not shiver.
  Node& stage = *food.Parent()->Parent();
  for (const Berth& berth : ThePlatter().berths) {
    const Vec3 top = food.ToWorld(berth.place + kUp * 0.45f);
    art::BurstSparkles(stage, top, {.scale = 0.35f});
    art::PopRing(stage, top, art::kYellow, {.scale = 0.45f});
  }
  _settings.eater->Eater().React(art::Mood::Cheering, 0.9f);
}

}  // namespace zestivo::grill_master
