/*
 * Ties the knife, the seeds and the root's rotation together for one level. `Initialize` starts
 * play, the knife's `RotateStart` leads to `RotateLevel`, and each seed's signal leads to
 * `OnSeedCollected`, which in the end raises `OnFinish`.
 */
#pragma once

#include <vector>

#include "game/minigames/collect_seeds/collect_seeds_knife_controller.h"
#include "game/minigames/collect_seeds/collect_seeds_seed_behaviour.h"

namespace zestivo::collect_seeds {

/// On the root of a layout: a pepper to open, its seeds and the knife.
class CollectSeedsLevelManager final : public Component {
 public:
  // Passes between `Initialize` and the knife's first move.
  static constexpr float kKnifeDelay = 0.15f;
  static constexpr float kTurnSeconds = 0.35f;
  static constexpr float kTurnBackSeconds = 0.4f;
  static constexpr float kFinishDelay = 0.2f;

  struct Settings {
    Ref<CollectSeedsKnifeController> knifeController;
    std::vector<Ref<CollectSeeds_SeedBehaviour>> seeds;
    Ref<Node> rotateStart1;  ///< Its local rotation is the level's during the cut.
    PepperType pepperType = PepperType::Normal;
  };

  explicit CollectSeedsLevelManager(Settings settings)
      : PepperType(settings.pepperType),
        _knifeController(settings.knifeController),
        _seeds(std::move(settings.seeds)),
        _rotateStart1(settings.rotateStart1) {}

  void Initialize(CollectSeedsInputManager& input);
  void RotateLevel(bool isStart);
  void OnSeedCollected();

  CollectSeedsKnifeController& Knife() const { return *_knifeController; }
  const std::vector<Ref<CollectSeeds_SeedBehaviour>>& Seeds() const { return _seeds; }
  int CollectedSeeds() const { return _currentCollectSeeds; }

  // Shares its name with the enum, so the type has to be qualified here.
  collect_seeds::PepperType PepperType;
  Signal<> OnFinish;

 private:
  Ref<CollectSeedsKnifeController> _knifeController;
  // Needs at least one seed, since only a collected seed can lead to `OnFinish`.
  std::vector<Ref<CollectSeeds_SeedBehaviour>> _seeds;
  Ref<Node> _rotateStart1;
  int _currentCollectSeeds = 0;
  // The root's rotation when `Initialize` ran, to which it returns after the cut.
  Quat _initRotate = kNoRotation;
};

}  // namespace zestivo::collect_seeds
