/*
 * Answers an arrival in the bin: a pepper makes the person angry, and anything else plays the
 * bin's own animation.
 */
#include "game/minigames/pull_the_pin_peppers/pin_suitcase.h"

#include "game/minigames/pull_the_pin_peppers/named_state.h"
#include "game/minigames/pull_the_pin_peppers/pin_mini_game_manager.h"

namespace zestivo::pull_the_pin_peppers {

void PinSuitcase::OnObjectDrop(const Material&, bool playTexts, bool isEatable) {
  // Raised before the animation starts, because a missing state runs the callback at once and a
  // later write would leave the flag up.
  if (std::exchange(_isAnimPlaying, true)) return;
  if (playTexts) FloatFirstIdleText(*PinMiniGameManager::Instance, _settings.moneyTexts);
  _settings.particleSystem->GetNode().SetActive(true);
  PinMiniGameManager::Instance->PlayAnimationNamed(isEatable ? "Angry" : "Pin_Suitcase",
                                                   isEatable ? *_settings.personAnimator : *_animator,
                                                   {this, [this] { _isAnimPlaying = false; }}, 1);
  _settings.particleSystem->Play();
}

}  // namespace zestivo::pull_the_pin_peppers
