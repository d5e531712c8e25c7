/*
 * Shows the hits as text at once and as a bar that moves over time. Initialize sets the goal that
 * later hits are measured against.
 */
#include "game/minigames/pepper_shoot/duck_shoot_ui_handler.h"

#include <fmt/core.h>

#include "engine/core/math.h"
#include "game/framework/utilities/coroutine_manager.h"

namespace zestivo::pepper_shoot {

void DuckShootUIHandler::Initialize(int max) {
  _currentHitDuck = 0;
  _levelMaxDuckNumber = static_cast<float>(max);
  ShowText();
  _settings.filledImage->SetFillAmount(0);
}

void DuckShootUIHandler::ADuckHit(int current) {
  _currentHitDuck = static_cast<float>(current);
  ShowText();
  Counted.Raise();

  // An earlier glide may still be running after a quick second hit, and two routines would write
  // the same bar.
  StopRoutine(_filling);
  Image& fill = *_settings.filledImage;
  // Both values are floats, so 3 hits of 5 give 0.6 and not 0.
  const float goal = _currentHitDuck / _levelMaxDuckNumber;
  _filling = StartRoutine(CoroutineManager::LerpCoroutine(
      [&fill, goal](float progress) { fill.SetFillAmount(Lerp(fill.FillAmount(), goal, progress)); },
      [&fill, goal] { fill.SetFillAmount(goal); }, {}, kFillSeconds));
}

void DuckShootUIHandler::ShowText() {
  _settings.duckLeftText->SetText(
      fmt::format("{}/{}", static_cast<int>(_currentHitDuck), static_cast<int>(_levelMaxDuckNumber)));
}

}  // namespace zestivo::pepper_shoot
