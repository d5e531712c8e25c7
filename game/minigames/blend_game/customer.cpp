#include "game/minigames/blend_game/customer.h"

namespace zestivo::blend_game {
namespace {

using art::Mood;

/// A food whose last piece leaves less than this is used up.
constexpr float kUsedUp = 1.1f;

}  // namespace

void Customer::OnUpdate() {
  const BlendGameController& controller = *_settings.controller;
  art::Eater& eater = *_settings.eater;
  const BlendObject* food = controller.CurrentBlendObject();
  // The eyes stay on the food, up where its cut end shows.
  eater.Watch(_cheering || !food ? nullptr : food->GetNode().FindDescendant("Sight"));
  eater.SetMood(_cheering ? Mood::Cheering : controller.ButtonDown() ? Mood::Eager : Mood::Idle);
}

void Customer::OnCut(float percent) {
  if (_cheering) return;
  if (percent < kUsedUp) {
    _settings.eater->React(Mood::Cheering, 0.7f);
  } else {
    _settings.eater->React(Mood::Chewing, 0.45f);
  }
}

void Customer::Cheer() {
  _cheering = true;
  _settings.eater->React(Mood::Cheering, 0.5f);
}

}  // namespace zestivo::blend_game
