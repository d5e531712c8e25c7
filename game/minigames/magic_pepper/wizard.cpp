/*
 * Drives the wizard's mood, gaze and wand from landings, stars and the end of the game. The update
 * picks his mood by the time since the last hit, until Cheer takes over for good.
 */
#include "game/minigames/magic_pepper/wizard.h"

#include "game/art/effects/bursts.h"
#include "game/art/effects/motions.h"
#include "game/minigames/magic_pepper/models.h"

namespace zestivo::magic_pepper {
namespace {

using art::Mood;

/// How long the wizard stays thrilled after the last drop.
constexpr float kThrill = 0.4f;

}  // namespace

void Wizard::OnStart() {
  Gaze().SetPosition(_settings.pepper->Position() + kUp);
  _settings.eater->Watch(_settings.gaze);
}

void Wizard::OnLanded(Vec3 point, bool onPepper) {
  if (!onPepper) return;
  _sinceLanding = 0;
  // Moves a fifth of the way per hit, so that the eyes glide after the drops instead of jumping.
  Gaze().SetPosition(Lerp(Gaze().Position(), point, 0.2f));
}

void Wizard::OnUpdate() {
  _sinceLanding += Time::Delta();
  if (_cheering) return;
  _settings.eater->SetMood(_sinceLanding < kThrill ? Mood::Eager : Mood::Idle);
}

void Wizard::OnStar(int) {
  if (_cheering) return;
  _settings.eater->React(Mood::Cheering, 0.9f);
  Wave(40);
}

void Wizard::Cheer() {
  // From here on OnUpdate no longer resets the mood, and later stars are ignored.
  _cheering = true;
  _settings.eater->SetMood(Mood::Cheering);
  _settings.eater->React(Mood::Cheering, 1);
  Gaze().SetPosition(_settings.pepper->Position() + kUp * 1.2f);
  Wave(70);
}

void Wizard::Wave(float degrees) {
  Node& wand = *_settings.wand;
  art::Wobble(wand, degrees, 0.7f);
  art::BurstSparkles(GetNode(), wand.ToWorld(kUp * kWandReach), {.scale = 0.8f});
}

}  // namespace zestivo::magic_pepper
