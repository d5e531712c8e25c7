#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/node.h"

namespace zestivo::harvest_pepper {

/// A crate for one colour of pepper, under the pipe that drops them in. It is full once it has counted as many
/// peppers as the level gave it.
class HarvestCrateBehaviour final : public Component, public ContactListener {
 public:
  struct Settings {
    Ref<Animator> pipe;
    int pepperCountToCollect = 0;  ///< Each pepper of its colour adds one at the start.
  };

  static constexpr const char* kWave = "Wave";

  explicit HarvestCrateBehaviour(const Settings& settings)
      : PepperCountToCollect(settings.pepperCountToCollect), _pipe(settings.pipe) {}

  void OnPepperFall();
  void PlayPipeAnim() { _pipe->SetTrigger(kWave); }
  int TotalPeppersInCrate() const { return _totalPeppersInCrate; }

  /// Raised again for every pepper after the last it needed.
  Signal<> OnCrateFulled;
  /// With the count so far, for whatever shows it.
  Signal<int> Counted;

  int PepperCountToCollect;

 private:
  void OnTriggerEnter(Collider& other) override;

  Ref<Animator> _pipe;
  int _totalPeppersInCrate = 0;
};

}  // namespace zestivo::harvest_pepper
