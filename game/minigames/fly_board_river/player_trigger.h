#pragma once

#include "engine/physics/contact_listener.h"
#include "game/minigames/fly_board_river/flyboard_game_controller.h"

namespace zestivo::fly_board_river {

/// On the rider's trigger volume: whatever marked volume it flies into, the first mark that matters decides.
class PlayerTrigger final : public Component, public ContactListener {
 public:
  struct Settings {
    Ref<FlyboardGameController> controller;
  };

  explicit PlayerTrigger(Settings settings) : _controller(settings.controller) {}

 private:
  void OnTriggerEnter(Collider& other) override;

  Ref<FlyboardGameController> _controller;
};

}  // namespace zestivo::fly_board_river
