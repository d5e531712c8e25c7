#include "tools/console/core/console_start_up.h"

#include "engine/scene/node.h"
#include "sdk/backends/backends.h"
#include "sdk/core/quorvel_sdk.h"
#include "tools/console/views/in_game_console_view_manager.h"

namespace zestivo::console {
namespace {

/// Runs what was posted for the main thread. Once a refused device has finished its detach nothing more will come,
/// and the pumps stop for good.
Routine ExecuteOnMainThread(InGameConsole* console) {
  if (!console->RunMainThreadWork()) InGameConsoleViewManager::Retire();
  co_await NextFrame();
}

}  // namespace

InGameConsole& StartInGameConsole(InGameConsole::AllowListReader readAllowList) {
  InGameConsole& console =
      InGameConsoleViewManager::Instance().GetNode().Add<InGameConsoleHost>(std::move(readAllowList)).Console();
  InGameConsoleViewManager::StartLoopedCoroutineOnMain([&console] { return console.HasMainThreadWork(); },
                                                       [&console] { return ExecuteOnMainThread(&console); });
  console.DeviceAllowed.Connect([] { InGameConsoleViewManager::Initialize(); });
  return console;
}

void InGameConsoleInit(InGameConsole::AllowListReader readAllowList) {
  StartInGameConsole(std::move(readAllowList));
  // The advertising id exists only once the attribution service has started, after consent.
  sdk::QuorvelSDK::DoIfOrWhenOccured(sdk::events::kAppTrackerInitialized, [] {
    if (!InGameConsole::Instance()) return;
    sdk::Backends::Get().attribution->GetAdvertisingId([](const sdk::OptionalText& id) {
      if (InGameConsole* console = InGameConsole::Instance()) console->OnIdentifier(id);
    });
  });
}

}  // namespace zestivo::console
