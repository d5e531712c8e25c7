/*
 * Runs the kit's start-up list on local back ends and gives the tests short ways to act as the
 * player and to read the journals. Launch registers its hooks and listeners before it loads the
 * list, so events sent during start-up are caught; Start adds consent and a wait. Names and
 * Parameters both read through Entries. Stored data and a test's own listeners have to be in place
 * before Launch if start-up is to meet them.
 */
#include "tests/sdk/services/kit_test.h"

#include "engine/input/pointer_router.h"
#include "engine/ui/button.h"
#include "sdk/backends/local/local_backends.h"
#include "sdk/core/analytics_hooks.h"
#include "sdk/core/text_encoding.h"
#include "sdk/core/user_data.h"
#include "sdk/core/utilities/string_utilities.h"
#include "sdk/services/kit_start_up.h"

namespace zestivo::sdk {

void KitTest::Store(const Table& playerData) const { folder.Write("playerData.bin", EncodeUtf16(ToJson(playerData))); }

void KitTest::Launch(std::string_view services, std::string_view remoteConfig) {
  // The level is read through the fixture at each call, so a test can change it while the kit
  // runs.
  AnalyticsHooks::Registered() = {[this] { return level; }, [] { return "Tag"; }};
  QuorvelSDK::AddListener(events::kRewardedResulted,
                          [this](const Value& data) { results.push_back(data.As<RewardedResult>()); });
  QuorvelSDK::AddListener(events::kRemoteConfigCompleted,
                          [this](const Value& flag) { completions.push_back(flag.As<bool>()); });
  const auto settings = LocalSettings::From(ParseJson(services).As<Table>());
  // The factory holds settings and remoteConfig by reference, so it must be called before Launch
  // returns.
  engine.Load(KitStartUpList([&] { return MakeLocalBackends(settings, folder.Write("remote.json", remoteConfig)); }));
  RunFrames();
}

void KitTest::Start(std::string_view services, std::string_view remoteConfig) {
  // Replaces any consent that Store left, so the consent dialog does not hold up the start.
  UserData::Save("USER_CONSENT", true);
  Launch(services, remoteConfig);
  RunSeconds(1.5);
}

void KitTest::Tap(Vec2 point) {
  PointerRouter::Press(0, point);
  RunFrames();
  PointerRouter::Release(0, point);
  RunFrames(2);
}

void KitTest::Tap(std::string_view name) {
  RunSeconds(0.5);
  const Button* button = Button::FindPressable(name);
  // A failed assertion leaves only this helper, and the calling test goes on.
  ASSERT_TRUE(button) << name;
  Tap(*button->PressPoint());
}

void KitTest::WatchRewardedAd(std::string_view tag) {
  QuorvelSDK::ShowRewardedAd(tag);
  // The countdown runs in full here, and the half second that Tap waits before it looks for the
  // button is added on top.
  RunSeconds(HouseAd::kCountdownSeconds);
  Tap(HouseAd::kClaimButton);
}

std::vector<Table> KitTest::Entries(std::string_view prefix, std::string_view journal) {
  QuorvelSDK::SendSDKEvent(events::kQuit);  // The journals wait for the disk.
  std::vector<Table> entries;
  for (const std::string& line : StringUtilities::Split(folder.Read(fmt::format("journals/{}.jsonl", journal)), "\n")) {
    if (line.empty()) continue;
    const Table entry = ParseJson(line).As<Table>();
    // An empty prefix also lets through entries that have no name.
    if (prefix.empty() || (entry.Contains("name") && entry.At("name").ToText().starts_with(prefix)))
      entries.push_back(entry);
  }
  return entries;
}

std::vector<std::string> KitTest::Names(std::string_view prefix, std::string_view journal) {
  std::vector<std::string> names;
  for (const Table& entry : Entries(prefix, journal)) names.push_back(entry.At("name").ToText());
  return names;
}

Table KitTest::Parameters(std::string_view name, std::string_view journal) {
  Table parameters;
  for (const Table& entry : Entries(name, journal)) {
    // Entries matches by prefix, so longer names are filtered out here. Later matches overwrite
    // earlier ones, and no match leaves an empty table.
    if (entry.At("name") == name) parameters = entry.At("parameters").As<Table>();
  }
  return parameters;
}

const int& KitTest::CountSends(events::Name event) {
  QuorvelSDK::AddListener(event, [this, event] { ++_sends[event]; });
  // References into a std::map stay valid as other events are added, so a test can hold this one
  // and watch it rise. A second call for the same event adds a second listener, and each send then
  // counts twice.
  return _sends[event];
}

}  // namespace zestivo::sdk
