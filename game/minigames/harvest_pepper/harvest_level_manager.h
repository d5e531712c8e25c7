#pragma once

#include <vector>

#include "game/minigames/harvest_pepper/harvest_crate_behaviour.h"
#include "game/minigames/harvest_pepper/harvest_pepper_behaviour.h"
#include "game/minigames/harvest_pepper/harvest_plant_behaviour.h"

namespace zestivo::harvest_pepper {

struct HarvestCrate {
  harvest_pepper::PepperType PepperType;
  Ref<Node> PepperSpawnPoint;  ///< Where a sucked pepper of this colour drops out of the pipe.
  Ref<harvest_pepper::HarvestCrateBehaviour> HarvestCrateBehaviour;
};

/// The root of a layout: it gives each pepper the crate of its colour, and is complete when every crate is full.
class HarvestLevelManager final : public Component {
 public:
  struct Settings {
    std::vector<HarvestCrate> harvestCrates;
    std::vector<Ref<HarvestPepperBehaviour>> pepperBehaviours;
    std::vector<Ref<HarvestPlantBehaviour>> plants;
  };

  explicit HarvestLevelManager(Settings settings)
      : _harvestCrates(std::move(settings.harvestCrates)),
        _pepperBehaviours(std::move(settings.pepperBehaviours)),
        _plants(std::move(settings.plants)) {}

  void Initialize();
  void OnCrateFulled();
  void LevelCompleted();

  const std::vector<HarvestCrate>& Crates() const { return _harvestCrates; }
  int FilledCrates() const { return _filledCrates; }

  Signal<> OnCompleted;

 private:
  std::vector<HarvestCrate> _harvestCrates;
  std::vector<Ref<HarvestPepperBehaviour>> _pepperBehaviours;
  std::vector<Ref<HarvestPlantBehaviour>> _plants;
  int _filledCrates = 0;
};

}  // namespace zestivo::harvest_pepper
