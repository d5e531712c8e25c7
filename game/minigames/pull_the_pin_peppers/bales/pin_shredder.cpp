/*
 * Answers a bale that lands in the shredder with the machine's animation and a burst of strips in
 * the bale's material.
 */
#include "game/minigames/pull_the_pin_peppers/bales/pin_shredder.h"

#include "game/minigames/pull_the_pin_peppers/bales/pin_mini_game_manager.h"
#include "game/minigames/pull_the_pin_peppers/named_state.h"

namespace zestivo::pull_the_pin_peppers::bales {

void PinShredder::OnObjectDrop(const Material& material) {
  // Taken here and given back as the animation ends.
  if (std::exchange(_isAnimPlaying, true)) return;
  PinMiniGameManager::Instance->PlayAnimationNamed("Pin_Shredder", *_animator,
                                                   {this, [this] { _isAnimPlaying = false; }}, 1);
  BurstInColour(*this, _particleSystems, _particleWaits, material);
}

}  // namespace zestivo::pull_the_pin_peppers::bales
