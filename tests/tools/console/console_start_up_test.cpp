#include "tools/console/core/console_start_up.h"

#include <filesystem>

#include "engine/core/json.h"
#include "engine/ui/canvas.h"
#include "sdk/backends/local/local_backends.h"
#include "sdk/core/user_data.h"
#include "sdk/services/kit_start_up.h"
#include "tests/support/engine_test.h"
#include "tests/support/temporary_folder.h"
#include "tools/console/core/sha256.h"
#include "tools/console/views/in_game_console_view_manager.h"

namespace zestivo::console {
namespace {

size_t ThreadCount() {
  return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}));
}

/// The kit on its local back ends and the console, on an installation's first run, after the player consented.
class ConsoleStartUpTest : public EngineTest {
 protected:
  void Launch(InGameConsole::AllowListReader readAllowList) {
    sdk::UserData::Save("USER_CONSENT", true);
    std::vector<LoadHook> hooks = sdk::KitStartUpList([this] {
      return sdk::MakeLocalBackends(sdk::LocalSettings::From({}), folder.Write("remote.json", PlantedList()));
    });
    hooks.push_back({LoadPhase::AfterScene, "Developer console",
                     [readAllowList = std::move(readAllowList)] { InGameConsoleInit(readAllowList); }});
    engine.Load(hooks);
    RunSeconds(2);
  }

  /// The id that the attribution service made for this installation, which exists only once it has started.
  std::string AdvertisingId() const {
    return ParseJson(folder.Read("installation.json")).As<Table>().At("advertisingId").As<std::string>();
  }
  /// An allow-list that holds the digest of `kPlantedId`.
  static std::string PlantedList() { return R"({"_hashedIDFAs": [")" + Sha256(kPlantedId) + "\"]}"; }
  static constexpr const char* kPlantedId = "planted-advertising-id";

  static Node& Root() { return *Scene::Root().FindDescendant("~InGameConsole"); }
  static InGameConsole& Console() { return Root().Get<InGameConsoleHost>().Console(); }

  TemporaryDataFolder folder;
};

TEST_F(ConsoleStartUpTest, AdmitsAListedInstallationOnItsFirstRun) {
  Launch([this] { return std::vector<std::string>{Sha256(AdvertisingId())}; });
  InGameConsole& console = Console();
  EXPECT_EQ(console.GateState(), InGameConsole::Gate::Allowed);
  EXPECT_NE(InGameConsoleViewManager::Canvas(), nullptr) << "the view is built on an allowed device";

  int counted = 0;
  console.LogCountChanged.Connect([&] { ++counted; });
  Log::Info("seen by the logs panel");
  RunFrames();
  EXPECT_EQ(counted, 1);
  EXPECT_EQ(console.PendingActionCount(), 0u);
}

// Neither the data folder nor the remote configuration can list a device: only the shipped list counts, and it
// ships empty. Once refused, the console costs the player nothing.
TEST_F(ConsoleStartUpTest, RefusesAnUnlistedInstallationAndThenCostsNothing) {
  folder.Write("installation.json", fmt::format(R"({{"deviceId": "d", "advertisingId": "{}"}})", kPlantedId));
  std::filesystem::create_directories(folder / "text/InGameConsole");
  folder.Write("text/InGameConsole/Config.json", PlantedList());
  folder.Write("InGameConsole.json", PlantedList());
  Launch(&InGameConsoleConfig::AllowedUsers);
  InGameConsole& console = Console();
  ASSERT_EQ(AdvertisingId(), kPlantedId);
  ASSERT_EQ(console.GateState(), InGameConsole::Gate::Refused);
  RunFrames(2);

  const size_t threads = ThreadCount();
  for (int i = 0; i < 1000; ++i) Log::Info("a busy game");
  RunFrames(10);
  EXPECT_EQ(console.LogCount(), 0);
  EXPECT_EQ(console.PendingActionCount(), 0u);
  EXPECT_FALSE(console.IsAttached());
  // No thread of its own; one of the kit's may end meanwhile.
  EXPECT_LE(ThreadCount(), threads);
  EXPECT_EQ(Root().ChildCount(), 0);
  EXPECT_EQ(Root().Find<Canvas>(), nullptr);

  // The pumps have stopped: nothing queued for the main thread runs, or is kept.
  bool ran = false;
  InGameConsoleViewManager::StartCoroutineOnMain([&ran]() -> Routine {
    ran = true;
    co_return;
  });
  RunFrames(3);
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace zestivo::console
