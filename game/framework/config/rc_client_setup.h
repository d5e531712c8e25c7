#pragma once

namespace zestivo {

/// Copies the game's remote keys into `GameConfig`, at every completion of remote configuration and ahead of all other
/// listeners.
class RCClientSetup {
 public:
  /// Load hook, before the scene.
  static void OnInit();
  static void ApplySettingsOnApplicationStart();
};

}  // namespace zestivo
