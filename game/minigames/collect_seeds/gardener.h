#pragma once

#include "game/art/characters/eater.h"
#include "game/minigames/collect_seeds/collect_seeds_level_manager.h"

namespace zestivo::collect_seeds {

/// The seed-saver behind the bench: watches the knife, leans in while the pepper opens, and whoops at every seed.
class Gardener final : public Component {
 public:
  struct Settings {
    Ref<art::Eater> eater;
  };

  explicit Gardener(const Settings& settings) : _eater(settings.eater) {}

  /// Follows the knife of a level that is about to start.
  void Attend(CollectSeedsLevelManager& level);
  void Cheer();

 private:
  void OnUpdate() override;
  void Opened();
  void Flicked(Node& seed);

  Ref<art::Eater> _eater;
  Ref<CollectSeedsLevelManager> _level;
  bool _cheering = false;
};

}  // namespace zestivo::collect_seeds
