/*
 * Plays the mouth's answer to an arrival and bursts crumbs to match its material.
 */
#include "game/minigames/pull_the_pin_peppers/pin_shredder.h"

#include "game/minigames/pull_the_pin_peppers/named_state.h"
#include "game/minigames/pull_the_pin_peppers/pin_mini_game_manager.h"

namespace zestivo::pull_the_pin_peppers {
void PinShredder::OnObjectDrop(const Material& material, bool isEatable) {
  PinMiniGameManager& game = *PinMiniGameManager::Instance;
  // Set ahead of the busy check, so that a pepper arriving during another's animation still counts
  // as eaten.
  if (isEatable) game.IsSuccess = true;
  if (std::exchange(_isAnimPlaying, true)) return;
  game.PlayAnimationNamed(isEatable ? "Pin_Shredder" : "Disgust", *_animator,
                          {this, [this] { _isAnimPlaying = false; }}, 1);
  if (!_particleSystems.empty()) BurstInColour(*this, _particleSystems, _particleWaits, material);
}

}  // namespace zestivo::pull_the_pin_peppers
