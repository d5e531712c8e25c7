/*
 * Counts taps up to the last stage, announcing and scoring each one, and ends the game shortly
 * after the last.
 */
#include "game/minigames/template_game/ripening_pepper.h"

#include "engine/animation/tween.h"
#include "game/framework/haptics/vibration_manager.h"

namespace zestivo::template_game {
namespace {

constexpr int kScorePerTap = 10;
constexpr float kSecondsToAdmire = 0.6f;

}  // namespace

void RipeningPepper::OnObjectSelected(const PointerEvent&) {
  // Ignoring taps on a ripe pepper keeps the win from being scheduled twice.
  if (_stage == _settings.stages) return;
  // Counts first, then compares: with three stages the third tap ripens it.
  const bool isRipe = ++_stage == _settings.stages;

  Ripened.Raise(_stage);
  VibrationManager::Vibrate(HapticKind::LightImpact);
  _settings.game->GainScore(kScorePerTap, isRipe ? FeedbackType::SmallAndLargeFeedback : FeedbackType::SmallFeedback);
  if (isRipe) Tween::After(*this, kSecondsToAdmire, [this] { _settings.game->FinishMiniGame(true); });
}

}  // namespace zestivo::template_game
