#pragma once

#include "engine/core/signal.h"
#include "game/minigames/pull_the_pin_peppers/pinned_object.h"

namespace zestivo::pull_the_pin_peppers {

class PinShredder;
class PinSuitcase;

enum class ObjectToEat { Pepper, NotPepper };

/// A falling object, pepper or junk.
class MoneyBale final : public PinnedObject {
 public:
  struct Settings {
    ObjectToEat objectToEat = ObjectToEat::Pepper;
    bool thisIsGrey = false;
    Looks looks;
  };

  explicit MoneyBale(const Settings& settings)
      : PinnedObject(settings.thisIsGrey, settings.looks), _objectToEat(settings.objectToEat) {}

  bool IsPepper() const { return _objectToEat == ObjectToEat::Pepper; }

  /// Both are raised as the object vanishes, before it is counted.
  Signal<> Eaten;
  Signal<> Binned;

 private:
  void OnCollisionExit(const Contact& contact) override;
  void OnTriggerEnter(Collider& other) override;

  void DropInto(PinSuitcase& bin);
  void DropInto(PinShredder& mouth);

  ObjectToEat _objectToEat;
};

}  // namespace zestivo::pull_the_pin_peppers
