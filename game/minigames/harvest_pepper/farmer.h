#pragma once

#include "game/art/characters/eater.h"
#include "game/minigames/harvest_pepper/harvest_level_manager.h"

namespace zestivo::harvest_pepper {

/// The farmer behind the bed: watches the vacuum, licks her lips at each pepper it takes, and cheers each full crate.
class Farmer final : public Component {
 public:
  struct Settings {
    Ref<art::Eater> eater;
    Ref<Node> vacuum;
  };

  explicit Farmer(const Settings& settings) : _eater(settings.eater), _vacuum(settings.vacuum) {}

  /// Hears the crates of the layout that is being played.
  void Watch(const HarvestLevelManager& level);
  void Admire() { _eater->React(art::Mood::Eager, 0.4f); }
  void Cheer() { _won = true; }

 private:
  void OnLateUpdate() override;
  void CheerCrate(Node& crate);

  Ref<art::Eater> _eater;
  Ref<Node> _vacuum;
  bool _won = false;
};

}  // namespace zestivo::harvest_pepper
