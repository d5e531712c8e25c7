/*
 * Opens a chest and pays out its money. Opening draws the amount, writes it on the chest and
 * starts the animation, whose "Opened" event brings the payment; a chest that is not live is paid
 * without waiting for it.
 */
#include "game/ui/rewards/chests/base_chest_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/ui/text_3d.h"
#include "game/framework/haptics/vibration_manager.h"
#include "game/framework/utilities/anim_event_trigger_detector.h"

namespace zestivo {

void BaseChestBehaviour::OnCreate() {
  _settings.animEventTriggerDetector->AnimEventOccured.Connect(this, [this](const std::string& key) {
    if (key == "Opened") PayIfDue();
  });
}

void BaseChestBehaviour::OnPointerClick(const PointerEvent&) {
  if (IsAvailable()) OnClicked();
}

void BaseChestBehaviour::ResetChest() {
  _isAvailable = true;
  _isLocked = false;
}

void BaseChestBehaviour::OpenWithMoneyBetween(int least, int most) {
  _isAvailable = false;
  SetMoneyAmount(Random().Int(least, most + 1));
  PlayOpenAnimation();
}

void BaseChestBehaviour::SetMoneyAmount(int amount) {
  _containingMoney = amount;
  _settings.moneyAmountText->SetText(std::to_string(amount));
}

void BaseChestBehaviour::PlayOpenAnimation() {
  // Set before the trigger, so that the payment is already due when the event arrives.
  _isPaymentDue = true;
  VibrationManager::Vibrate(HapticKind::Success);
  _settings.animator->SetTrigger("Open");
  // An ad's result may come after the room has closed, and then no animation will play.
  if (!IsLive()) PayIfDue();
}

void BaseChestBehaviour::PayIfDue() {
  // The flag is cleared as it is read, before the signal is raised, so a second event or a
  // listener that calls back finds nothing due.
  if (std::exchange(_isPaymentDue, false)) ChestOpened.Raise(_containingMoney, IsRewarded(), IsPrimaryScore());
}

}  // namespace zestivo
