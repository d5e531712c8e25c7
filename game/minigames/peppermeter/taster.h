#pragma once

#include "engine/ui/image.h"
#include "game/art/characters/eater.h"
#include "game/minigames/peppermeter/peppermeter_level_manager.h"

namespace zestivo::peppermeter {

/// How the challenger acts: eager for a pepper in the finger, disgusted at poop on its way, and on fire as the gauge
/// climbs. Each bite answers with juice, seeds or a puff.
class Taster final : public Component {
 public:
  /// From this share of the gauge on, the challenger's mouth is on fire.
  static constexpr float kOnFire = 0.7f;

  struct Settings {
    Ref<art::Eater> eater;
    Ref<PeppermeterLevelManager> level;
  };

  explicit Taster(const Settings& settings) : _eater(settings.eater), _level(settings.level) {}

  /// The gauge that the level was given.
  void Watch(const Image& gauge) { _gauge = gauge; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnBite(ConsumableType type);

  Ref<art::Eater> _eater;
  Ref<PeppermeterLevelManager> _level;
  Ref<const Image> _gauge;
  bool _cheering = false;
};

}  // namespace zestivo::peppermeter
