#include "game/minigames/pull_the_pin_peppers/pin_shredder.h"

#include "game/minigames/pull_the_pin_peppers/named_state.h"
#include "game/minigames/pull_the_pin_peppers/pin_mini_game_manager.h"

namespace zestivo::pull_the_pin_peppers {
void PinShredder::OnObjectDrop(const Material& material, bool isEatable) {
  PinMiniGameManager& game = *PinMiniGameManager::Instance;
  if (isEatable) game.IsSuccess = true;
  if (std::exchange(_isAnimPlaying, true)) return;
  game.PlayAnimationNamed(isEatable ? "Pin_Shredder" : "Disgust", *_animator,
                          {this, [this] { _isAnimPlaying = false; }}, 1);
  if (!_particleSystems.empty()) PlayParticles(material);
}

void PinShredder::PlayParticles(const Material& material) {
  for (const Ref<ParticleEmitter>& system : _particleSystems) {
    system->Options.look.material = material;
    system->GetNode().SetActive(true);
    system->Play();
  }
  for (size_t i = 0; i < _particleWaits.size(); ++i) {
    StopRoutine(_particleWaits[i]);
    _particleWaits[i] = StartRoutine(DeactivateAfterCycle(_particleSystems.at(i)));
  }
}

}  // namespace zestivo::pull_the_pin_peppers
