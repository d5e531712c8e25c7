/*
 * Holds together the parts of one level, so that the controller can instantiate them as a single
 * template and reach the new copy's platform and character. It has no behaviour of its own.
 */
#pragma once

#include "game/minigames/rolling_pepper/char_controller.h"
#include "game/minigames/rolling_pepper/platform_controller.h"

namespace zestivo::rolling_pepper {

/// One layout: the platform with its items, the character, and how long the platform runs.
class RollingPepperLevel final : public Component {
 public:
  struct Settings {
    Ref<PlatformController> platformController;
    Ref<CharController> characterController;
    // Seconds for the whole run, whatever its distance, so a longer way in the same time means a
    // faster platform.
    float platformMoveTime = 12;
  };

  explicit RollingPepperLevel(Settings settings)
      : _platformController(settings.platformController),
        _characterController(settings.characterController),
        _platformMoveTime(settings.platformMoveTime) {}

  // Platform and Character dereference unchecked, so Settings must supply both.
  PlatformController& Platform() const { return *_platformController; }
  CharController& Character() const { return *_characterController; }
  float PlatformMoveTime() const { return _platformMoveTime; }

 private:
  Ref<PlatformController> _platformController;
  Ref<CharController> _characterController;
  float _platformMoveTime;
};

}  // namespace zestivo::rolling_pepper
