#pragma once

#include "game/art/characters/eater.h"
#include "game/minigames/pull_the_pin_peppers/pin_mini_game_level_data.h"
#include "game/minigames/pull_the_pin_peppers/things.h"

namespace zestivo::pull_the_pin_peppers {

/// The acting under the spouts: watches what falls, gulps peppers down and spits junk into the bin. The rules take an
/// object away a little above the mouth or the bin, and a likeness of it makes the rest of the way.
class FarmKid final : public Component {
 public:
  struct Settings {
    Ref<art::Eater> eater;
    Ref<Node> binOpening;
  };

  explicit FarmKid(const Settings& settings) : _eater(settings.eater), _binOpening(settings.binOpening) {}

  void Follow(MoneyBale& bale, Color juice);
  /// The meal is over.
  void Finish(bool wasFed) { _finalMood = wasFed ? art::Mood::Cheering : art::Mood::Sad; }

 private:
  void OnUpdate() override;

  Node& AddLikeness(const MoneyBale& bale);
  void Gulp(const MoneyBale& pepper, Color juice);
  Routine Savour();
  void SpitOut(const MoneyBale& junk);
  void ThrowAway(Node& likeness, float height, float seconds);

  Ref<art::Eater> _eater;
  Ref<Node> _binOpening;
  std::vector<Ref<MoneyBale>> _bales;
  std::optional<art::Mood> _finalMood;
  RoutineId _savouring = RoutineId::None;
};

}  // namespace zestivo::pull_the_pin_peppers
