/*
 * Turns what the runner touches into speed, animation, fire trail and haptics. A collectible is
 * collected on contact, and the type it returns picks the mode; a node on the finish layer stops
 * the movement instead, and Finished plays the last cues once the slide is over. InitializePlayer
 * readies the movement and stores the gameplay that hears of the finish.
 */
#include "game/minigames/chili_run/chili_run_player_controller.h"

#include "engine/physics/collider.h"
#include "game/framework/haptics/vibration_manager.h"
#include "game/minigames/chili_run/chili_run_gameplay.h"

namespace zestivo::chili_run {

void ChiliRunPlayerController::InitializePlayer(ChiliRunGameplay& gamePlay) {
  _trial->SetActive(false);
  _movement->InitializeMovement();
  _gamePlay = gamePlay;
}

void ChiliRunPlayerController::SetMode(chili_run::Mode mode) {
  switch (mode) {
    case Mode::MuchFiring:
      _animator->SetTrigger("Fire");
      _movement->SetSpeed(2);
      _trial->SetActive(true);
      break;
    case Mode::Firing:
      // The movement refuses to fall from level 2 to 1, so LowAci after ZehirAci changes the mode
      // but keeps the higher speed, and the trail stays on.
      _movement->SetSpeed(1);
      _animator->SetTrigger("Fire");
      break;
    case Mode::Cooled:
      _trial->SetActive(false);
      _animator->SetTrigger("Cool");
      _movement->SetSpeed(0);
      break;
    case Mode::Finish:
      break;
  }
  _mode = mode;
}

void ChiliRunPlayerController::ReactToCollectible(CollectibleType type) {
  switch (type) {
    case CollectibleType::Ayran:
      VibrationManager::Vibrate(HapticKind::SoftImpact);
      SetMode(Mode::Cooled);
      break;
    case CollectibleType::LowAci:
      VibrationManager::Vibrate(HapticKind::RigidImpact);
      // In a line of the same kind only the first piece sets the mode and fires the trigger; the
      // rest just vibrate.
      if (_mode != Mode::Firing) SetMode(Mode::Firing);
      break;
    case CollectibleType::ZehirAci:
      VibrationManager::Vibrate(HapticKind::RigidImpact);
      if (_mode != Mode::MuchFiring) SetMode(Mode::MuchFiring);
      break;
  }
}

void ChiliRunPlayerController::OnTriggerEnter(Collider& other) {
  Node& touched = other.GetNode();
  _currentCollectible = touched.Find<ChiliRunCollectibles>();
  if (_currentCollectible) {
    ReactToCollectible(_currentCollectible->Collect());
  } else if (touched.Layer() == kFinishLineLayer) {
    _movement->StopMovement(Delegate<>(this, &ChiliRunPlayerController::Finished));
  }
}

void ChiliRunPlayerController::Finished() {
  _trial->SetActive(false);
  _finishAnimator->SetTrigger("Finish");
  _animator->SetTrigger("Finish");
  if (_gamePlay) _gamePlay->GameFinished.Raise();
}

}  // namespace zestivo::chili_run
