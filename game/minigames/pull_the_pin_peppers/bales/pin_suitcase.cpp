/*
 * Answers a bale that lands in the suitcase with a text, a bounce of the case and a flutter of
 * notes in the bale's material.
 */
#include "game/minigames/pull_the_pin_peppers/bales/pin_suitcase.h"

#include "game/minigames/pull_the_pin_peppers/bales/pin_mini_game_manager.h"
#include "game/minigames/pull_the_pin_peppers/named_state.h"

namespace zestivo::pull_the_pin_peppers::bales {

void PinSuitcase::OnObjectDrop(const Material& material, bool playTexts) {
  if (std::exchange(_isAnimPlaying, true)) return;
  PinMiniGameManager& game = *PinMiniGameManager::Instance;
  if (playTexts) FloatFirstIdleText(game, _settings.moneyTexts);
  ParticleEmitter& sparkle = *_settings.particleSystem;
  sparkle.Options.look.material = material;
  sparkle.GetNode().SetActive(true);
  game.PlayAnimationNamed("Pin_Suitcase", *_animator, {this, [this] { _isAnimPlaying = false; }}, 1);
  sparkle.Play();
  // The case is ready again after 0.4 s, but its notes fly for up to 0.9 s. The wait of the former
  // burst would switch this one off.
  StopRoutine(_particleWait);
  _particleWait = StartRoutine(HideSparkle());
}

Routine PinSuitcase::HideSparkle() {
  co_await DeactivateAfterCycle(_settings.particleSystem);
  _particleWait = RoutineId::None;
}

}  // namespace zestivo::pull_the_pin_peppers::bales
