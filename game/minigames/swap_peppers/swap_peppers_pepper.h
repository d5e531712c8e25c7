/*
 * Ties a pepper's fixed colour to the movement component that carries it about.
 */
#pragma once

#include "game/minigames/swap_peppers/swap_peppers_pepper_movement.h"

namespace zestivo::swap_peppers {

class SwapPeppersPepper final : public Component {
 public:
  struct Settings {
    Ref<SwapPeppersPepperMovement> movement;
    Colors color = Colors::Green;
  };

  explicit SwapPeppersPepper(Settings settings) : Color(settings.color), _movement(settings.movement) {}

  // The movement keeps its own copy of the colour for its rope check, and that copy is Green until
  // this runs.
  void Initialize() { _movement->InitializeMovement(Color); }
  bool isCorrectPlace() const { return _movement->OnRightPosition; }
  SwapPeppersPepperMovement& Movement() const { return *_movement; }

  const Colors Color;

 private:
  Ref<SwapPeppersPepperMovement> _movement;
};

}  // namespace zestivo::swap_peppers
