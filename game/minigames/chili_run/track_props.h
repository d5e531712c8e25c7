#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/node.h"
#include "game/minigames/chili_run/chili_run_collectibles.h"
#include "game/minigames/chili_run/levels.h"

namespace zestivo::chili_run {

/// An obstacle that the runner bowls over as it passes: it tumbles off the track in a puff of dust.
class Knockable final : public Component, public ContactListener {
 public:
  bool IsKnocked() const { return _knocked; }

 private:
  void OnTriggerEnter(Collider& other) override;

  bool _knocked = false;
};

/// A chili or a yogurt drink on the track, turning on the spot; it bursts when it is taken.
ChiliRunCollectibles& AddCollectible(Node& track, const Pickup& pickup);
Knockable& AddObstacle(Node& track, const Obstacle& obstacle);
/// An arch over the track, hung with flags.
void AddGate(Node& track, float distance);

void WarmUpTrackProps();

}  // namespace zestivo::chili_run
