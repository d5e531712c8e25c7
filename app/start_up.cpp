/*
 * Assembles the hooks that Game::Start loads, the kit's first and then the game's, each tagged
 * with its phase. The services settings and the scene content are loaded while the list is being
 * built, so options that cannot be honoured throw from StartUpList and not from a hook. If
 * progress cannot be saved, one hook adds a component that waits for the first level and then
 * tells the player.
 */
#include "app/start_up.h"

#include "app/game_commands.h"
#include "app/main_scene.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/ui/dialog.h"
#include "game/framework/config/rc_client_setup.h"
#include "game/framework/levels/in_game_analytics_provider.h"
#include "game/framework/levels/level_manager.h"
#include "sdk/backends/local/local_backends.h"
#include "sdk/services/kit_start_up.h"
#include "tools/console/commands/command_table.h"
#include "tools/console/core/console_commands.h"
#include "tools/console/core/console_start_up.h"
#include "tools/console/debugging/debugging.h"
#include "tools/console/overlays/debug_overlays.h"

namespace zestivo {
namespace {

/// Tells the player what the terminal was told at once, when the first level is there to be seen: after the consent
/// dialog and the loading screen, which the level may start behind.
class UnsavedProgressNotice final : public Component {
 public:
  static constexpr float kSecondsClear = 1.5f;

  explicit UnsavedProgressNotice(std::filesystem::path folder) : _folder(std::move(folder)) {}

 private:
  void OnCreate() override { LevelManager::LevelSessionStarted.Connect(this, &UnsavedProgressNotice::OnLevelStarted); }

  void OnLevelStarted() {
    // Later levels must not raise the notice again.
    LevelManager::LevelSessionStarted.Disconnect(this, &UnsavedProgressNotice::OnLevelStarted);
    _pending = true;
  }

  void OnUpdate() override {
    if (!_pending) return;
    // An open dialog sets the count back to zero, so the 1.5 seconds must pass without a break:
    // after 1.2 clear seconds and a dialog, the wait starts afresh. Unscaled time keeps the count
    // going while the game's own time is slowed or stopped.
    _secondsClear = Dialog::Top() ? 0 : _secondsClear + Time::UnscaledDelta();
    if (_secondsClear < kSecondsClear) return;
    _pending = false;
    Dialog::Show({.title = "Progress Not Saved",
                  .message = "The game cannot write to its folder\n" + _folder.string() +
                             "\nso your levels and coins will not be kept.",
                  .buttons = {"OK"}});
  }

  std::filesystem::path _folder;
  bool _pending = false;
  float _secondsClear = 0;
};

}  // namespace

std::vector<LoadHook> StartUpList(const Options& options, std::optional<std::filesystem::path> unwritableFolder) {
  // Copies the answer, because the hook runs after this function has returned and must not refer
  // to the options.
  const auto protectProgress = [isTrial = options.IsTrial()] {
    if (isTrial) Preferences::StopSaving();
  };
  // Load runs here, in the capture, and not when the backends are made. The remote configuration
  // is captured as a path only.
  const auto makeBackends = [settings = sdk::LocalSettings::Load(options.ServicesFile()),
                             remoteConfig = options.RemoteConfigFile()] {
    return sdk::MakeLocalBackends(settings, remoteConfig);
  };
  // The captures in this array are evaluated as it is built, so SceneContent::For throws here for
  // an unknown game or variant.
  const LoadHook game[] = {
      {LoadPhase::Registration, "Protect saved progress", protectProgress},
      {LoadPhase::Registration, "InGameAnalyticsProvider", InGameAnalyticsProvider::Register},
      // The developer console lists its own commands first, then the kit's, then the game's.
      {LoadPhase::Registration, "Console commands",
       [] {
         console::CommandTable::Set({console::ConsoleCommands(), console::Debugging::Commands(), GameCommands()});
       }},
      {LoadPhase::Registration, "Debug overlays", &console::DebugOverlays::Install},
      {LoadPhase::AfterCodeLoaded, "Mediation test suite", &console::Debugging::HandleMediationDebug},
      {LoadPhase::BeforeScene, "RCClientSetup", RCClientSetup::OnInit},
      {LoadPhase::Scene, "Main scene", [content = SceneContent::For(options)] { BuildMainScene(content); }},
      {LoadPhase::Scene, "Unsaved progress notice",
       [folder = options.IsTrial() ? std::nullopt : std::move(unwritableFolder)] {
         // Empty for a trial, which saves nothing on purpose, and for a folder that can be
         // written.
         if (folder) Scene::AddNode("UnsavedProgressNotice").Add<UnsavedProgressNotice>(*folder);
       }},
      {LoadPhase::AfterScene, "Developer console",
       [] { console::InGameConsoleInit(&console::InGameConsoleConfig::AllowedUsers); }},
  };
  std::vector<LoadHook> hooks = sdk::KitStartUpList(makeBackends);
  hooks.insert(hooks.end(), std::begin(game), std::end(game));
  return hooks;
}

}  // namespace zestivo
