#include "tools/console/core/console_start_up.h"

#include "sdk/backends/backends.h"
#include "sdk/core/kit_node.h"
#include "sdk/core/quorvel_sdk.h"

namespace zestivo::console {

void InGameConsoleInit(InGameConsole::AllowListReader readAllowList) {
  sdk::AddKitNode("~InGameConsole").Add<InGameConsoleView>(std::move(readAllowList));
  // The advertising id exists only once the attribution service has started, after consent.
  sdk::QuorvelSDK::DoIfOrWhenOccured(sdk::events::kAppTrackerInitialized, [] {
    if (!InGameConsole::Instance()) return;
    sdk::Backends::Get().attribution->GetAdvertisingId([](const sdk::OptionalText& id) {
      if (InGameConsole* console = InGameConsole::Instance()) console->OnIdentifier(id);
    });
  });
}

}  // namespace zestivo::console
