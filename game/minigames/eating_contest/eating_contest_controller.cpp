/*
 * Runs the contest as a chain of pairs. Init picks the level and has to come before
 * RegisterCharacter, which sets the eater and opens the first pair. A pick or a timeout closes the
 * pair, and AnimateSequel then schedules the eating and the step to the next pair or to the
 * finish. _awaitsChoice is true only while a pair is open, which keeps a pair from being resolved
 * twice, and _comboCount carries the streak from one pair to the next.
 */
#include "game/minigames/eating_contest/eating_contest_controller.h"

#include <stdexcept>

#include "engine/animation/tween.h"
#include "engine/input/hit_test.h"
#include "engine/ui/widget.h"
#include "game/framework/haptics/vibration_manager.h"

namespace zestivo::eating_contest {

EatingContestController::EatingContestController(Settings settings)
    : _camera(settings.camera),
      _canvas(settings.canvas),
      _flowController(settings.flowController),
      _finishParticles(settings.finishParticles),
      _leftButton(settings.leftButton),
      _rightButton(settings.rightButton),
      _levels(std::move(settings.levels)) {}

void EatingContestController::OnCreate() { _manager = GetNode().FindInParents<MiniGameManager>(); }

void EatingContestController::OnUpdate() {
  if (_awaitsChoice) HoldTimerWhileCovered();
}

void EatingContestController::HoldTimerWhileCovered() {
  _isTimerHeld = !CanBeAnswered();
  _flowController->Timer_Hold(_isTimerHeld);
}

// Tests what a touch at each button's place would really reach. If something covers either button,
// or nothing is hit, the answer is false and the timer is held, so the player loses no time while
// unable to answer.
bool EatingContestController::CanBeAnswered() const {
  for (const Ref<ClickableObject>& button : {_leftButton, _rightButton}) {
    Node& node = button->GetNode();
    const PointerHit hit = HitTest(ScreenPosition(node));
    if (!hit.node || FindPointerReceiver(*hit.node) != &node) return false;
  }
  return true;
}

void EatingContestController::Init(int levelIndex) {
  Instance = this;
  if (_levels.empty()) throw std::out_of_range("The eating contest has no levels");
  // Kept as a signed int for the wrap below, where C++ lets a remainder be negative. With 5
  // levels, index -1 gives -1, then 4, and index 7 gives 2.
  const int count = static_cast<int>(_levels.size());
  _currentLevel = _levels[((levelIndex % count) + count) % count].Instantiate(GetNode());
  _currentLevel->GetNode().SetActive(true);
  _pepperQueueList = _currentLevel->PepperQueueList;
}

void EatingContestController::RegisterCharacter(int characterIndex) {
  // Throws for an index that the level does not have.
  _characterController = _currentLevel->CharacterControllers.at(characterIndex);
  InitAfterCharacterRegister();
}

void EatingContestController::InitAfterCharacterRegister() {
  _eatingCounter = 0;
  _totalCount = static_cast<int>(_pepperQueueList.size());
  _currentLevel->QueueController->FirstSpawn(_pepperQueueList);
  SetFlow();
}

void EatingContestController::SetFlow() {
  FlowController& flow = *_flowController;
  flow.Set_Progression(static_cast<float>(_eatingCounter) / static_cast<float>(_totalCount));
  flow.Set_Current(_pepperQueueList.at(_eatingCounter).TruePepper().Sprite());
  const bool isLast = _eatingCounter + 1 >= _totalCount;
  // The last pair has no successor, so an empty sprite is passed and the list is not read past its
  // end.
  flow.Set_Next(isLast ? Sprite() : _pepperQueueList[_eatingCounter + 1].TruePepper().Sprite(), isLast);
  Controls_Enabled();
  flow.Timer_Start(_pepperQueueList[_eatingCounter].Duration());
  // Checked at once, so that a timer started behind a cover does not run until the next update.
  HoldTimerWhileCovered();
}

void EatingContestController::NextFlow() {
  _currentLevel->QueueController->Forward();
  SetFlow();
}

void EatingContestController::Controls_Enabled() {
  // Disconnecting first keeps a button from being connected twice. It also clears _awaitsChoice,
  // so the flag has to be set after it.
  Controls_Disabled();
  _awaitsChoice = true;
  _leftButton->OnSelected.Connect(this, &EatingContestController::OnLeftButtonClick);
  _rightButton->OnSelected.Connect(this, &EatingContestController::OnRightButtonClick);
}

void EatingContestController::Controls_Disabled() {
  _awaitsChoice = false;
  _leftButton->OnSelected.Disconnect(this, &EatingContestController::OnLeftButtonClick);
  _rightButton->OnSelected.Disconnect(this, &EatingContestController::OnRightButtonClick);
}

void EatingContestController::Choose(TrueDirection side) {
  if (!_awaitsChoice) return;
  Controls_Disabled();
  const bool isRight = _pepperQueueList.at(_eatingCounter).TrueDirection() == side;
  if (!isRight) {
    _flowController->Set_Previous(false);
    // From -1 the next right pick leads to 0, the first eating cue in Eat. Further right picks
    // lead to 1, 2 and 3, where the count stays, so a longer streak repeats the fourth cue. At -1
    // itself, Eat falls through to the combo break.
    _comboCount = -1;
  } else if (_comboCount <= 2) {
    _flowController->Set_Previous(true);
    ++_comboCount;
  }
  Resolved.Raise(side, isRight);
  AnimateSequel(side);
}

void EatingContestController::OnLateForClick() {
  // A pair is resolved once, by a pick or by its time running out.
  if (!_awaitsChoice) return;
  VibrationManager::Vibrate(HapticKind::Failure);
  Controls_Disabled();
  _flowController->Set_Previous(false);
  _comboCount = -1;
  Resolved.Raise(TrueDirection::None, false);
  AnimateSequel(TrueDirection::None);
}

void EatingContestController::AnimateSequel(TrueDirection direction) {
  _flowController->Timer_Stop();
  _currentLevel->QueueController->Select(direction);
  // After a timeout nothing was picked, so nothing is eaten. Eat reads _comboCount when its delay
  // ends, not now.
  if (direction != TrueDirection::None) Tween::After(*this, kEatDelay, [this] { Eat(); });
  Tween::After(*this, kControlDelay, [this] { ControlSequel(); });
}

void EatingContestController::Eat() {
  CharacterController& eater = *_characterController;
  switch (_comboCount) {
    case 0:
      eater.Eating1();
      VibrationManager::Vibrate(HapticKind::LightImpact);
      break;
    case 1:
      eater.Eating2();
      VibrationManager::Vibrate(HapticKind::MediumImpact);
      break;
    case 2:
      eater.Eating3();
      VibrationManager::Vibrate(HapticKind::HeavyImpact);
      break;
    case 3:
      eater.Eating4();
      VibrationManager::Vibrate(HapticKind::Success);
      break;
    default:
      eater.ComboBreak();
      VibrationManager::Vibrate(HapticKind::Failure);
      break;
  }
}

void EatingContestController::ControlSequel() {
  // Finish may have run during the delay, and then no new pair may open.
  if (_isFinishing) return;
  ++_eatingCounter;
  if (_eatingCounter < _totalCount) {
    NextFlow();
    return;
  }
  // A count of 0 or more means that the last pair was answered rightly, since a miss sets it to
  // -1.
  _flowController->Set_Previous(_comboCount >= 0);
  _flowController->Set_Progression(1);
  Finish();
}

void EatingContestController::Finish() {
  // Only the first call pays: the sequence scores, and a second one would score again.
  if (std::exchange(_isFinishing, true)) return;
  // Needed when Finish is called while a pair is still open: a late pick would otherwise be
  // resolved after the win.
  Controls_Disabled();
  _flowController->Timer_Stop();
  StartRoutine(FinishSequence());
}

Routine EatingContestController::FinishSequence() {
  VibrationManager::Vibrate(HapticKind::Success);
  // The contest can finish before a character is registered.
  if (_characterController) _characterController->Finish();
  _finishParticles->SetActive(true);
  _manager->GainScore(kPoints, FeedbackType::LargeFeedback);
  Won.Raise();
  co_await Seconds(kFinishDelay);
  _manager->FinishMiniGame(true);
}

const ClickableObject& EatingContestController::Button(TrueDirection side) const {
  // Any side but the left, None included, gives the right button.
  return side == TrueDirection::LeftSide ? *_leftButton : *_rightButton;
}

}  // namespace zestivo::eating_contest
