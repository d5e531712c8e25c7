#pragma once

#include "engine/core/json.h"
#include "sdk/backends/house_ads/house_ad.h"
#include "sdk/core/quorvel_sdk.h"
#include "tests/support/engine_test.h"
#include "tests/support/temporary_folder.h"

namespace zestivo::sdk {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// The whole kit on its local back ends, with a data folder and a game that is on `level`.
class KitTest : public EngineTest {
 protected:
  /// What an earlier run left in the player's data.
  void Store(const Table& playerData) const;
  /// Runs the start-up list and the first frame. Both arguments are JSON.
  void Launch(std::string_view services = "{}", std::string_view remoteConfig = "{}");
  /// Launches as a player who has consented, and waits until ads can show.
  void Start(std::string_view services = "{}", std::string_view remoteConfig = "{}");

  void Tap(Vec2 point);
  void Tap(std::string_view button);
  void WatchRewardedAd(std::string_view tag);

  /// The entries of a journal whose name begins with the prefix.
  std::vector<Table> Entries(std::string_view prefix, std::string_view journal = "event_analytics");
  std::vector<std::string> Names(std::string_view prefix, std::string_view journal = "event_analytics");
  /// Of the last event of that name.
  Table Parameters(std::string_view name, std::string_view journal = "event_analytics");
  /// Counts the sends without data of an event from now on.
  const int& CountSends(events::Name event);

  TemporaryDataFolder folder;
  int level = 1;
  std::vector<RewardedResult> results;
  /// The flag of each completion of the remote configuration.
  std::vector<bool> completions;

 private:
  std::map<events::Name, int> _sends;
};

}  // namespace zestivo::sdk
