#pragma once

#include "game/art/characters/eater.h"
#include "game/minigames/pull_the_pin_peppers/bales/money_bale.h"
#include "game/minigames/pull_the_pin_peppers/bales/pin_shredder.h"
#include "game/minigames/pull_the_pin_peppers/bales/pin_suitcase.h"

namespace zestivo::pull_the_pin_peppers::bales {

/// The acting at the desk: the banker watches what falls, beams at notes packed, nods at fakes shredded and despairs
/// at notes shredded. The rules take a bale away a little above the suitcase or the shredder, and a likeness of it
/// makes the rest of the way.
class Banker final : public Component {
 public:
  struct Settings {
    Ref<art::Eater> eater;
    Ref<PinSuitcase> suitcase;
    Ref<PinShredder> shredder;
  };

  explicit Banker(const Settings& settings) : _settings(settings) {}

  void Follow(MoneyBale& bale);
  /// Every bale is in.
  void Finish() { _finalMood = art::Mood::Cheering; }

 private:
  void OnUpdate() override;

  Node& AddLikeness(const MoneyBale& bale);
  void Pack(const MoneyBale& bale);
  void Shred(const MoneyBale& bale);

  Settings _settings;
  std::vector<Ref<MoneyBale>> _bales;
  std::optional<art::Mood> _finalMood;
};

}  // namespace zestivo::pull_the_pin_peppers::bales
