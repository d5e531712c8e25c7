/*
 * Passes the cut on: the knife starts the opening through `DividePepper`, and the animation's
 * event sends the knife onward and tells listeners that the inside shows.
 */
#include "game/minigames/collect_seeds/collect_seeds_pepper_behaviour.h"

#include "game/minigames/collect_seeds/collect_seeds_knife_controller.h"

namespace zestivo::collect_seeds {

CollectSeedsPepperBehaviour::CollectSeedsPepperBehaviour(const Settings& settings)
    : _animator(settings.animator), _knifeController(settings.knifeController) {
  _animator->EventReached.Connect(this, &CollectSeedsPepperBehaviour::OnAnimationEvent);
}

void CollectSeedsPepperBehaviour::OnPepperDivided() {
  // Gives the halted knife its pace back for the move to the face.
  _knifeController->KnifeSetPosition();
  Divided.Raise();
}

void CollectSeedsPepperBehaviour::OnAnimationEvent(const std::string& key) {
  if (key == kDividedEvent) OnPepperDivided();
}

}  // namespace zestivo::collect_seeds
