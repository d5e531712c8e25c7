#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace zestivo {

class LevelOpenHelper;
class ResourceHelp;

/// Shows and hides the testers' level-jump and resource buttons. They are hidden from the first frame until a tester
/// turns them on in the developer console.
class InGame_Controller final : public Component {
 public:
  struct Settings {
    Ref<LevelOpenHelper> levelOpenHelper;
    Ref<ResourceHelp> resourceHelper;
  };

  explicit InGame_Controller(Settings settings) : _settings(settings) {}

  /// The console's switch. False, and deaf, until the controller has had its first frame.
  static bool AreLevelJumpButtonsEnabled();
  /// Turning it on wires the buttons and shows them; turning it off takes their listeners off and hides them. Setting
  /// what it already is does nothing.
  static void SetAreLevelJumpButtonsEnabled(bool enabled);

  static inline Signal<> ActivateLevelJump;
  static inline Signal<> DeactivateLevelJump;
  static inline Signal<> ActivateResourceButtons;
  static inline Signal<> DeactivateResourceButtons;

 private:
  void OnStart() override;

  static inline Ref<InGame_Controller> _instance;

  Settings _settings;
  bool _isActive = false;
};

}  // namespace zestivo
