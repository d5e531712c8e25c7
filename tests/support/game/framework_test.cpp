/*
 * Boots the real scene around test games and plays the part of the services behind it. The
 * constructor loads the engine's start-up list, binds functions that answer from the fixture's
 * fields, and fills in default content. Boot then builds the scene from that content, runs a frame
 * and sends the events that complete remote configuration. Changes to the games in `content` must
 * come before BuildScene, while `remote` is looked up at each request.
 */
#include "tests/support/game/framework_test.h"

#include "app/game_table.h"
#include "app/main_scene.h"
#include "engine/core/time.h"
#include "engine/input/pointer_router.h"
#include "engine/platform/reachability.h"
#include "engine/ui/button.h"
#include "game/framework/config/rc_client_setup.h"
#include "game/framework/hosting/micro_game_system_manager.h"
#include "sdk/core/core_start_up.h"
#include "sdk/core/function_binder.h"
#include "sdk/core/payloads.h"
#include "sdk/core/quorvel_sdk.h"
#include "sdk/core/sdk_query.h"

namespace zestivo {

using sdk::FunctionBinder;
using sdk::QuorvelSDK;

FrameworkTest::FrameworkTest() {
  engine.Load(sdk::CoreStartUpList());
  Reachability::Override(true);
  BindServices();

  // The three rewarded items below match the three variants of a test game, which gives its level
  // index as the item it offers.
  content.miniGames = {TestGame::Template(MiniGameTypes::SliceThePepper),
                       TestGame::Template(MiniGameTypes::PullThePinPeppers),
                       TestGame::Template(MiniGameTypes::CollectPeppers)};
  // The items have no look of their own; the wheel and the offers still build their pictures.
  content.miniGames.back().rewardedItems = {{"Broom", [](Node&) {}}, {"Rake", [](Node&) {}}, {"Mop", [](Node&) {}}};
  content.microGames = {TestOffer::Recipe(MicroGameTypes::Sashimi)};
  SetOrder("Fa Hb Fc");
}

void FrameworkTest::BindServices() {
  using namespace sdk::SDKQuery::Mediation;
  using namespace sdk::SDKQuery::RemoteConfig;

  for (const std::string_view getter : {GET_STRING, GET_INT, GET_FLOAT, GET_BOOL}) {
    // Looks in `remote` when asked, so a value set after binding still counts. A key that is not
    // there gives the caller's fallback.
    FunctionBinder::Bind(getter, [this](const Value& key, const Value& fallback) {
      const Value* value = remote.Find(key.As<std::string>());
      return value ? *value : fallback;
    });
  }
  FunctionBinder::Bind(IS_REWARDED_AD_READY, [this] { return isRewardedAdReady; });
  // Showing an ad just records the request. Its outcome comes when the test calls
  // SendRewardedResult.
  FunctionBinder::Bind(SHOW_REWARDED_AD,
                       [this](const Value& placement) { rewardedRequests.push_back(placement.ToText()); });
  FunctionBinder::Bind(SHOW_INTERSTITIAL_AD, [this](const Value&) { ++interstitialRequests; });
}

void FrameworkTest::Boot() {
  BuildScene();
  RunFrames();
  CompleteRemoteConfig();
}

void FrameworkTest::Boot(MiniGameTemplate game, std::string_view order) {
  content.miniGames = {std::move(game)};
  // Games, offers and order are all replaced before the plain Boot, because BuildScene reads the
  // content.
  content.microGames = MicroGames();
  SetOrder(order);
  Boot();
}

void FrameworkTest::DeclineOffer() {
  const Node& offer = GameManager::MicroGameSystemManager().CurrentMicroGameManager->GetNode();
  // The value() throws when the button has no point to press, so a covered or missing press point
  // ends the test here.
  const Vec2 point = offer.FindDescendant("NoThanksButton")->Get<Button>().PressPoint().value();
  PointerRouter::Press(0, point);
  PointerRouter::Release(0, point);
}

void FrameworkTest::BuildScene() {
  // The level records are derived from the games, so a test's own records would be overwritten
  // here.
  content.levels.levels = LevelRecordsOf(content.miniGames);
  RCClientSetup::OnInit();
  BuildMainScene(content);
}

void FrameworkTest::CompleteRemoteConfig() {
  QuorvelSDK::SendSDKEvent(sdk::events::kTrackingAuthorizationResulted);
  QuorvelSDK::SendSDKEvent(sdk::events::kRemoteConfigCompleted, true);
  QuorvelSDK::SendSDKEvent(sdk::events::kRemoteConfigCompleted);
}

void FrameworkTest::SetOrder(std::string_view entries) {
  std::string quoted;
  // Turns each space into a closing quote, a comma and an opening quote: Fa Hb becomes "Fa","Hb"
  // once the outer quotes are added. Two spaces in a row would make an empty entry.
  for (const char character : entries) quoted += character == ' ' ? "\",\"" : std::string{character};
  remote.Set("LevelOrder", '"' + quoted + '"');
}

void FrameworkTest::FinishLevel(bool won) {
  // Taken before finishing, because the current manager changes afterwards. The wait needs the old
  // game gone as well as a current one set; the second half alone could already hold for the old
  // game.
  const Ref finished = MiniGameSystemManager::CurrentMiniGameManager;
  finished->FinishMiniGame(won);
  RunUntil([&] { return !finished && MiniGameSystemManager::CurrentMiniGameManager; });
}

void FrameworkTest::RunUntil(const std::function<bool()>& condition) {
  // Unscaled time goes on while a game has slowed or stopped its own, so the wait still reaches
  // its end.
  const double deadline = Time::UnscaledNow() + 10;
  while (!condition() && Time::UnscaledNow() < deadline) RunFrames();
  ASSERT_TRUE(condition());
}

void FrameworkTest::SendRewardedResult(const std::string& placement, bool success) {
  QuorvelSDK::SendSDKEvent(sdk::events::kRewardedResulted, Value::Record(sdk::RewardedResult{placement, success}));
}

}  // namespace zestivo
