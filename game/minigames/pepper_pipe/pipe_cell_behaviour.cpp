/*
 * Runs one tile: it records the solved angle, turns the tile out of place, and answers taps until
 * the angle fits again. CheckTheAngle refreshes both the flag that the level reads and the look
 * shown. _tapOk stays false while a tween runs, which keeps a second tap from starting another.
 */
#include "game/minigames/pepper_pipe/pipe_cell_behaviour.h"

#include "engine/animation/tween.h"
#include "game/framework/haptics/vibration_manager.h"
#include "game/minigames/pepper_pipe/water_pipe_minigame_manager.h"

namespace zestivo::pepper_pipe {

void PipeCellBehaviour::Initialize() {
  SetPipe(true);
  IsShuffled = false;
  // The node's present angle becomes the target, so this has to run before the shuffle.
  CurrentEulerZ = TargetEulerZ = WholeDegrees(GetNode().Euler().z);
  _tapOk = true;
  CheckTheAngle();
}

void PipeCellBehaviour::SetPipe(bool isLocked) {
  _settings.darkPipe->SetActive(isLocked);
  _settings.lightPipe->SetActive(!isLocked);
}

void PipeCellBehaviour::CheckTheAngle() {
  IsAngleCorrect = SitsRight(CurrentEulerZ, TargetEulerZ, _settings.modularValue);
  SetPipe(IsAngleCorrect);
}

void PipeCellBehaviour::SetShuffledEuler() {
  SetPipe(false);
  IsShuffled = true;
  // One quarter back, so a single tap solves it: target 0 becomes -90, and the tap returns it to
  // 0.
  CurrentEulerZ -= kQuarterTurn;
  GetNode().SetEuler({0, 0, static_cast<float>(CurrentEulerZ)});
  CheckTheAngle();
}

void PipeCellBehaviour::TurnCell() {
  auto& game = *WaterPipeMinigameManager::Instance;
  // Leaves before _tapOk is cleared, as no tween would follow to set it again.
  if (game.isLevelCompleted) return;
  Node& node = GetNode();
  _tapOk = false;
  if (IsAngleCorrect) {
    _targetEuler = node.Euler();
    VibrationManager::Vibrate(HapticKind::MediumImpact);
    Wiggling.Raise();
    Tween::Rotate(node, _targetEuler + Vec3(0, 0, kWiggleDegrees), kWiggleSeconds)
        .Eased(Ease::Shake)
        .OnComplete(this, [this] {
          GetNode().SetEuler(_targetEuler);
          _tapOk = true;
        });
    return;
  }
  game.HideTutorial();
  VibrationManager::Vibrate(HapticKind::LightImpact);
  _targetEuler = node.Euler() + Vec3(0, 0, kQuarterTurn);
  Turning.Raise();
  // It swings a little past the quarter and settles back: the tile reads as chunky and sprung.
  Tween::Rotate(node, _targetEuler, _rotateTime).Eased(Ease::OutBack).OnComplete(this, &PipeCellBehaviour::FinishTurn);
}

void PipeCellBehaviour::FinishTurn() {
  CurrentEulerZ = WholeDegrees(GetNode().Euler().z);
  VibrationManager::Vibrate(HapticKind::Success);
  // Must come before the level check, which reads IsAngleCorrect.
  CheckTheAngle();
  WaterPipeMinigameManager::Instance->CheckIfLevelCompleted();
  _tapOk = true;
}

}  // namespace zestivo::pepper_pipe
