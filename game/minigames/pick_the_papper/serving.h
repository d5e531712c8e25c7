#pragma once

#include "game/minigames/pick_the_papper/conveyor_item.h"

namespace zestivo::pick_the_papper {

/// How a picked item looks: it leaps off its plate, which rides on empty, and tumbles through the air.
class Serving final : public Component {
 public:
  struct Settings {
    Ref<ConveyorItem> item;
    Ref<Node> model;
    Ref<Node> plate;
    Ref<Node> stage;  ///< Stands still and outlives the item.
    bool isWanted = true;
  };

  explicit Serving(const Settings& settings);

 private:
  void Leap();
  void LeavePlate();
  void BounceOff();

  Settings _settings;
};

}  // namespace zestivo::pick_the_papper
