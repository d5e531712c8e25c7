#pragma once

#include <vector>

#include "engine/physics/contact_listener.h"
#include "game/minigames/collect_peppers/collect_leaves_broom_mover.h"
#include "game/minigames/collect_peppers/collectibles.h"
#include "game/minigames/collect_peppers/magnet_law.h"

namespace zestivo::collect_peppers {

/// Draws the peppers that enter its sphere trigger towards the broom, and lets each go once it is close.
class CollectLeavesBroomMagnet final : public Component, public ContactListener {
 public:
  void Initialize();
  void RemoveHairFromList(Collectibles& pepper);
  /// Doubles the pull and lets it reach across the field, to fetch the last few.
  void EmpowerMagnet();

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnFixedUpdate() override;
  bool IsClose(const Collectibles& pepper) const;

  MagnetLaw _law{.force = 150, .innerRadius = 0.75f};
  bool _enable = false;
  std::vector<Ref<Collectibles>> _currentCollectibles;
  Ref<CollectLeavesBroomMover> _collectHairsBroomMover;
};

}  // namespace zestivo::collect_peppers
