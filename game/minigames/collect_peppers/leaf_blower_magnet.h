#pragma once

#include <vector>

#include "engine/physics/contact_listener.h"
#include "game/minigames/collect_peppers/collect_leaves_broom_mover.h"
#include "game/minigames/collect_peppers/collectibles.h"
#include "game/minigames/collect_peppers/magnet_law.h"

namespace zestivo::collect_peppers {

/// The blower's gust: pushes every pepper inside its sphere trigger away from the blower, and lifts it a little.
class LeafBlowerMagnet final : public Component, public ContactListener {
 public:
  static constexpr MagnetLaw kLaw{.force = 1500, .innerRadius = 0.75f, .attract = false};

  void Initialize();
  void RemoveHairFromList(Collectibles& pepper);

  /// In the gust now, pinned peppers included.
  int Holding() const { return static_cast<int>(_currentCollectibles.size()); }

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnFixedUpdate() override;

  bool _enable = false;
  std::vector<Ref<Collectibles>> _currentCollectibles;
  Ref<CollectLeavesBroomMover> _collectHairsBroomMover;
};

}  // namespace zestivo::collect_peppers
