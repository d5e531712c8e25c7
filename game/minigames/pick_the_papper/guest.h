#pragma once

#include "game/art/characters/eater.h"
#include "game/minigames/pick_the_papper/pick_the_odd_shredder_behaviour.h"
#include "game/minigames/pick_the_papper/pick_the_pepper_level_data.h"

namespace zestivo::pick_the_papper {

/// The acting behind the counter: eyes the peppers, chews them, and heats up as the glass fills.
class Guest final : public Component {
 public:
  struct Settings {
    Ref<art::Eater> eater;
    Ref<PickTheOddShredderBehaviour> head;
  };

  explicit Guest(const Settings& settings) : _eater(settings.eater), _head(settings.head) {}

  void SitDownTo(PickThePepperLevelData& level);

 private:
  void OnUpdate() override;
  void Chew();
  void Digest(int count);

  Ref<art::Eater> _eater;
  Ref<PickTheOddShredderBehaviour> _head;
  Ref<PickThePepperLevelData> _level;
  bool _isFull = false;
};

}  // namespace zestivo::pick_the_papper
