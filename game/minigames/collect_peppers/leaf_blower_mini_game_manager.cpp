/*
 * Runs the blower game's level from set-up to win. Before activation it builds the level, counts
 * its peppers and readies both magnets; from then on the base magnet's signals drive the play. A
 * collected pepper scores, a small remainder starts a delayed ending, and an empty field ends the
 * game at once. Both endings meet in End.
 */
#include "game/minigames/collect_peppers/leaf_blower_mini_game_manager.h"

#include "game/framework/haptics/vibration_manager.h"

namespace zestivo::collect_peppers {

LeafBlowerMiniGameManager::LeafBlowerMiniGameManager(Settings settings)
    : LevelListManager({.camera = settings.camera, .canvas = settings.canvas, .hideRestartButton = true},
                       std::move(settings.levels)),
      _characterMover(settings.characterMover),
      _broomMagnet(settings.broomMagnet),
      _baseMagnet(settings.baseMagnet) {}

void LeafBlowerMiniGameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  // The level has to exist before its peppers can be counted, and the base magnet needs that count
  // to start from.
  const int peppers = Collectibles::InitializeAllIn(InstantiateLevel(miniGameLevelIndex));
  _broomMagnet->Initialize();
  _baseMagnet->Initialize(peppers);
  _baseMagnet->DeleteLeafFromBroom.Connect(_broomMagnet, &LeafBlowerMagnet::RemoveHairFromList);
  _baseMagnet->LeafCollected.Connect(this, &LeafBlowerMiniGameManager::OnHairCollected);
  _baseMagnet->LastFiveCollected.Connect(this, &LeafBlowerMiniGameManager::OnLastFiveCollected);
  _baseMagnet->AllCollected.Connect(this, &LeafBlowerMiniGameManager::OnAllCollected);
}

void LeafBlowerMiniGameManager::OnJustAfterMiniGameActivated() {
  _characterMover->Initialize();
  PlayBegan.Raise();
}

void LeafBlowerMiniGameManager::OnJustBeforeMiniGameDeActivated() {
  // These mirror the four connections made before activation, so a handler added there needs its
  // counterpart here.
  _baseMagnet->DeleteLeafFromBroom.Disconnect(_broomMagnet, &LeafBlowerMagnet::RemoveHairFromList);
  _baseMagnet->LeafCollected.Disconnect(this, &LeafBlowerMiniGameManager::OnHairCollected);
  _baseMagnet->LastFiveCollected.Disconnect(this, &LeafBlowerMiniGameManager::OnLastFiveCollected);
  _baseMagnet->AllCollected.Disconnect(this, &LeafBlowerMiniGameManager::OnAllCollected);
}

void LeafBlowerMiniGameManager::OnLastFiveCollected() {
  // A new call restarts the wait: with calls at 0 and 1.5 seconds, the game ends at 3.5 unless the
  // field is emptied sooner.
  _gameEndingTween.Cancel();
  _gameEndingTween = TweenExtension::GetWrapped(Tween::After(*this, kEndingDelay, [this] { End(); }));
}

void LeafBlowerMiniGameManager::OnAllCollected() {
  _gameEndingTween.Cancel();
  End();
}

void LeafBlowerMiniGameManager::End() {
  VibrationManager::Vibrate(HapticKind::Success);
  FinishMiniGame(true);
  // std::exchange hands back the old flag, so Won is raised on the first call alone.
  if (!std::exchange(_ended, true)) Won.Raise();
}

}  // namespace zestivo::collect_peppers
