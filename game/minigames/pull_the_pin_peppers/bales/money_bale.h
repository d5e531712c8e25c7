#pragma once

#include "engine/core/signal.h"
#include "engine/platform/haptics.h"
#include "game/minigames/pull_the_pin_peppers/bales/layers.h"
#include "game/minigames/pull_the_pin_peppers/pinned_object.h"

namespace zestivo::pull_the_pin_peppers::bales {

/// A bale of notes. A grey one is frozen until its pin or a grey bale under it leaves it; a green one that touches it
/// turns it green.
class MoneyBale final : public PinnedObject {
 public:
  struct Settings {
    bool thisIsGrey = false;
    Looks looks;
    int suitcaseLayer = kSuitcaseLayer;
    int shredderLayer = kShredderLayer;
    int pinLayer = kPinLayer;
  };

  explicit MoneyBale(const Settings& settings)
      : PinnedObject(settings.thisIsGrey, settings.looks), _settings(settings) {}

  /// Raised as the bale vanishes, before it is counted.
  Signal<> Packed;
  Signal<> Shredded;
  Signal<> TurnedGreen;

 private:
  void OnCreate() override;
  void OnCollisionEnter(const Contact& contact) override { Touch(contact); }
  void OnCollisionStay(const Contact& contact) override { Touch(contact); }
  void OnCollisionExit(const Contact& contact) override;
  void OnTriggerEnter(Collider& other) override;

  /// Of two bales, a green one turns a grey one green.
  void Touch(const Contact& contact);
  void Arrive(bool correctPlace, HapticKind haptic);

  Settings _settings;
};

}  // namespace zestivo::pull_the_pin_peppers::bales
