/*
 * Plays the eater's part as the heat rises. Each update sets a standing mood, and certain sticks
 * start a routine that throws a wing, waits for it to land and then shows a reaction that depends
 * on the bite.
 */
#include "game/minigames/hot_wings/guest.h"

#include "game/art/effects/bursts.h"
#include "game/art/effects/streams.h"
#include "game/art/effects/toss.h"
#include "game/minigames/hot_wings/models.h"

namespace zestivo::hot_wings {
namespace {

using art::Mood;

constexpr int kSticksPerBite = 5;
constexpr int kFirstBiteAt = 2;
constexpr int kLastBite = 2;
constexpr float kFlight = 0.5f;
constexpr float kChewing = 0.6f;

}  // namespace

void Guest::OnUpdate() {
  _settings.eater->SetMood(_ablaze ? Mood::OnFire : _settings.timer->IsRunning() ? Mood::Eager : Mood::Idle);
}

void Guest::OnHeat(int stick) {
  // Sticks 2, 7 and 12 start bites 0, 1 and 2.
  if (stick % kSticksPerBite == kFirstBiteAt) StartRoutine(Taste(stick / kSticksPerBite));
}

Routine Guest::Taste(int bite) {
  art::Eater& eater = *_settings.eater;
  Node& wing = AddDrumstick(GetNode(), {.position = _settings.bowl + kUp * 0.7f});
  ShowGlaze(wing, (bite + 1.0f) / (kLastBite + 1));
  art::Toss(wing, eater.Mouth(), 1.6f, kFlight);
  Tween::RotateAround(wing, kForward, 400, kFlight);
  // Shrinking starts at 0.46 seconds and the wing is destroyed at about 0.58, so the steps after
  // the flight must not use it.
  Tween::Scale(wing, 0, 0.12f).Delay(kFlight - 0.04f).OnComplete([&wing] { wing.Destroy(); });
  eater.React(Mood::Eager, kFlight);
  co_await Seconds(kFlight);

  art::SplashJuice(GetNode(), eater.Mouth().Position(), kSauce, {.scale = 0.8f});
  eater.React(Mood::Chewing, kChewing);
  co_await Seconds(kChewing);

  if (bite == 0) {
    art::BurstHearts(GetNode(), eater.Head().Position(), {.scale = 1.8f});
  } else if (bite < kLastBite) {
    eater.React(Mood::OnFire, 0.55f);
  } else {
    // From now on OnUpdate keeps the eater on fire.
    _ablaze = true;
    art::AddFlame(eater.Mouth(), {.euler = {38, 0, 0}, .scale = 1.25f, .reach = 1.1f});
  }
}

}  // namespace zestivo::hot_wings
