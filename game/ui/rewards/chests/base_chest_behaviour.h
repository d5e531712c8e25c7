#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer_handler.h"
#include "engine/scene/node.h"

namespace zestivo {

class AnimEventTriggerDetector;
class Animator;
class Text3D;

/// A chest of the chest room. It pays when its opening animation reaches the event "Opened".
class BaseChestBehaviour : public Component, public PointerHandler {
 public:
  struct Settings {
    Ref<Text3D> moneyAmountText;
    Ref<Animator> animator;  ///< Has the trigger "Open".
    Ref<AnimEventTriggerDetector> animEventTriggerDetector;
    bool isPrimaryScore = true;
  };

  virtual bool IsRewarded() const = 0;
  bool IsPrimaryScore() const { return _settings.isPrimaryScore; }
  /// Whether a tap would be heard: it is shut, no ad is being shown for it, and the room is not finishing.
  bool IsAvailable() const { return _isAvailable && !_isLocked; }

  void ResetChest();
  /// Ignores taps until the next reset.
  void Lock() { _isLocked = true; }
  /// Pays now if it was opened and has not paid yet.
  void PayIfDue();

  /// The money, whether the chest was a rewarded one, and whether the money is primary.
  static inline Signal<int, bool, bool> ChestOpened;

 protected:
  explicit BaseChestBehaviour(Settings settings) : _settings(settings) {}

  virtual void OnClicked() = 0;

  void SetAvailable(bool available) { _isAvailable = available; }
  /// Draws the money, both bounds included, and opens.
  void OpenWithMoneyBetween(int least, int most);

 private:
  void OnCreate() override;
  void OnPointerClick(const PointerEvent&) override;

  void SetMoneyAmount(int amount);
  void PlayOpenAnimation();

  Settings _settings;
  int _containingMoney = 0;
  bool _isAvailable = true;
  bool _isLocked = false;
  bool _isPaymentDue = false;
};

}  // namespace zestivo
