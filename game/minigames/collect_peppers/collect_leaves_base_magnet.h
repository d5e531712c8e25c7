#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/physics/contact_listener.h"
#include "game/minigames/collect_peppers/collectibles.h"
#include "game/minigames/collect_peppers/magnet_law.h"

namespace zestivo::collect_peppers {

/// The goal: counts the peppers that enter its trigger, and pulls them to the eater's mouth.
class CollectLeavesBaseMagnet final : public Component, public ContactListener {
 public:
  struct Settings {
    Ref<Node> startPosition;  ///< Where peppers are pulled to; the magnet's own node when left out.
    bool enable = false;
    int collectibleCounter = 0;
  };

  static constexpr MagnetLaw kLaw{.force = 500, .innerRadius = 2.5f};

  explicit CollectLeavesBaseMagnet(const Settings& settings)
      : Enable(settings.enable),
        _startPosition(settings.startPosition),
        _collectibleCounter(settings.collectibleCounter) {}

  /// `count` is the number of peppers in the level.
  void Initialize(int count);
  /// Counts the pepper unless it has been counted, and says whether it did.
  bool Count(Collectibles& pepper);

  /// Whether it pulls. It counts either way.
  bool Enable;

  Signal<> LeafCollected;
  Signal<Collectibles&> DeleteLeafFromBroom;
  Signal<> LastFiveCollected;  ///< For each pepper that leaves one to five.
  Signal<> AllCollected;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnFixedUpdate() override;
  void CheckCounters(Collectibles& pepper);

  Ref<Node> _startPosition;
  std::vector<Ref<Collectibles>> _currentCollectibles;
  int _collectibleCounter;
  int _allCount = 0;
};

}  // namespace zestivo::collect_peppers
