/*
 * Relays one on/off flag to the level-jump and resource buttons through four static signals.
 * OnStart connects the helpers' Init and DeInit to them, after which the static setter flips the
 * flag and raises the matching pair. Until OnStart has stored the instance, the setter returns
 * without doing anything.
 */
#include "game/ui/screens/in_game_controller.h"

#include "game/ui/screens/level_open_helper.h"
#include "game/ui/screens/resource_help.h"

namespace zestivo {

bool InGame_Controller::AreLevelJumpButtonsEnabled() { return _instance && _instance->_isActive; }

void InGame_Controller::SetAreLevelJumpButtonsEnabled(bool enabled) {
  // The exchange stores the new value and yields the old one, so the flag is already up to date
  // when the listeners run.
  if (!_instance || std::exchange(_instance->_isActive, enabled) == enabled) return;
  if (enabled) {
    ActivateLevelJump.Raise();
    ActivateResourceButtons.Raise();
  } else {
    DeactivateLevelJump.Raise();
    DeactivateResourceButtons.Raise();
  }
}

// The buttons start wired and shown, so that turning them off is a change.
void InGame_Controller::OnStart() {
  _instance = this;
  LevelOpenHelper& levels = *_settings.levelOpenHelper;
  ActivateLevelJump.Connect(levels, &LevelOpenHelper::Init);
  DeactivateLevelJump.Connect(levels, &LevelOpenHelper::DeInit);
  levels.Init();
  ResourceHelp& resources = *_settings.resourceHelper;
  ActivateResourceButtons.Connect(resources, &ResourceHelp::Init);
  DeactivateResourceButtons.Connect(resources, &ResourceHelp::DeInit);
  resources.Init();
  _isActive = true;
  SetAreLevelJumpButtonsEnabled(false);
}

}  // namespace zestivo
