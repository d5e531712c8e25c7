#pragma once

#include <array>

#include "app/simulated_game.h"
#include "engine/core/random.h"

namespace zestivo::autoplay {

/// Seeded random input: up to three fingers that tap, hold, slide and jump anywhere, buttons included, while the window
/// now and then loses focus or is minimised.
class Chaos {
 public:
  Chaos(SimulatedGame& game, uint64_t seed) : _game(game), _random(seed) {}

  /// Makes the input of one frame of that length.
  void Act(float seconds);
  /// Lifts its fingers and gives the focus back.
  void Stop();

 private:
  struct Touch {
    bool isDown = false;
    float secondsLeft = 0;  ///< Until it next goes down or up.
    Vec2 position{0};
    Vec2 velocity{0};
  };

  void Disturb(float seconds);
  void Press(int id);
  void Slide(int id, float seconds);
  void Release(int id);
  void SetFocused(bool focused);
  Vec2 AnyPoint();
  std::optional<Vec2> AnyButton();

  SimulatedGame& _game;
  RandomStream _random;
  std::array<Touch, 3> _touches;
  bool _hasFocus = true;
};

}  // namespace zestivo::autoplay
