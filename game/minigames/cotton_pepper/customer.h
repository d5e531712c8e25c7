#pragma once

#include "game/art/characters/eater.h"
#include "game/minigames/cotton_pepper/cotton_candy_simulator.h"
#include "game/minigames/cotton_pepper/pepper_pack.h"

namespace zestivo::cotton_pepper {

/// The customer on the bench: waits, watches the pack and then the candy, and cheers when it is his.
class Customer final : public Component {
 public:
  struct Settings {
    Ref<art::Eater> eater;
    Ref<PepperPack> pack;
    Ref<CottonCandySimulator> candy;
  };

  explicit Customer(const Settings& settings) : _settings(settings) {}

  /// When the candy is handed over.
  void Cheer();

 private:
  void OnStart() override;
  void OnUpdate() override;

  Settings _settings;
  bool _pouring = false;
  bool _cheering = false;
};

}  // namespace zestivo::cotton_pepper
