/*
 * Plays whole levels automatically and checks the rewards won outside them. The handlers connected
 * to the events do much of the work: they run while PlayLevel runs, take readings of the game and
 * leave totals in locals that the test compares afterwards. Those locals are captured by
 * reference, so they must outlive the playthrough. In the long run Ledger adds up bubbles and
 * chests, and its totals plus the level scores must equal the saved money after each level.
 */
#include <fstream>

#include "app/game_table.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene.h"
#include "engine/ui/text_3d.h"
#include "game/framework/game_manager.h"
#include "game/framework/hosting/micro_game_system_manager.h"
#include "game/framework/hosting/mini_game_system_manager.h"
#include "game/framework/interface/ui_manager.h"
#include "game/framework/levels/level_manager.h"
#include "game/ui/rewards/chests/chest_opening_meta_mini_game_manager.h"
#include "game/ui/rewards/chests/rewarded_chest_behaviour.h"
#include "game/ui/rewards/keys/rewarded_keys_manager.h"
#include "sdk/core/payloads.h"
#include "sdk/core/quorvel_sdk.h"
#include "tests/support/temporary_folder.h"
#include "tools/autoplay/playthrough.h"
#include "tools/autoplay/state_hash.h"

#include <gtest/gtest.h>

namespace zestivo::autoplay {
namespace {

ChestOpeningMetaMiniGameManager& Room() { return *RewardedKeysManager::ChestOpeningMetaMiniGameManager(); }
// Reads the pointer afresh on each call, so a handler gets the manager current at that moment.
// Call it only while a mini game is running.
MiniGameManager& Game() { return *MiniGameSystemManager::CurrentMiniGameManager; }

std::vector<std::string> GameNames() {
  std::vector<std::string> names;
  for (const MiniGameTemplate& game : MiniGames()) names.push_back(game.name);
  return names;
}

void CollectThreeKeys() {
  for (int i = 0; i < RewardedKeysManager::kKeysForChestRoom; ++i) Game().CollectKey(Game().GetNode());
}

using ChestRoomInEveryGameTest = testing::TestWithParam<std::string>;
INSTANTIATE_TEST_SUITE_P(, ChestRoomInEveryGameTest, testing::ValuesIn(GameNames()),
                         [](const auto& name) { return name.param; });

TEST_P(ChestRoomInEveryGameTest, OpensInTheMiddleOfPlayAndReturnsToTheGameAsItWas) {
  const Object test;
  uint64_t stateOnEntering = 0;
  Quat sunBefore;
  int visits = 0;
  // A scene without a sun gives kNoRotation, so the comparison after the room also works in games
  // that have none.
  const auto sun = [] {
    return Environment::Active().sun ? Environment::Active().sun->GetNode().Rotation() : kNoRotation;
  };

  LevelManager::LevelSessionStarted.Connect(test, [&] {
    sunBefore = sun();
    // The keys come two seconds in, during play. The check on visits stops a session that starts
    // after the first visit from opening the room again, which would break the count of one.
    if (visits == 0) Tween::After(2, CollectThreeKeys);
  });
  RewardedKeysManager::RewardedGameOpened.Connect(test, [&] {
    stateOnEntering = StateHash(Game().GetNode());
    Room().ChestGameFinished.Connect(test, [&] { EXPECT_EQ(StateHash(Game().GetNode()), stateOnEntering); });
    // Connected now, to come after the host's own listener.
    RewardedKeysManager::RewardedGameClosed.Connect(test, [&] {
      ++visits;
      EXPECT_EQ(Time::Scale(), 1);
      EXPECT_TRUE(Game().MiniGameCamera().IsLive());
      EXPECT_EQ(sun(), sunBefore);
    });
  });

  const LevelReport report = Playthrough({.seed = 3, .game = GetParam()}, {}).PlayLevel();
  // The checks inside the handlers would pass unnoticed if the room never opened, so the visit
  // itself is counted.
  EXPECT_EQ(visits, 1);
  EXPECT_EQ(report.result, Result::Won);
  EXPECT_EQ(report.exceptions, 0);
}

TEST(ShippedRewardsTest, ANewPlayerIsOfferedAMoneyBubbleAndTheKeysToTheChestRoomWithinFifteenLevels) {
  const Object test;
  int keys = 0;
  int moneyBubbles = 0;
  MiniGameSystemManager::MiniGameStarted.Connect(test, [&] {
    Game().OnBeginningFinished.Connect(test, [&] {
      // Adds at most one each time, as the two conditions make one bool: a collected key and an
      // open overlay together count as one.
      keys += RewardedKeysManager::IsThisLevelCollected() ||
              GameManager::UIManager().IsOverlayOpen(OverlayTypes::Floating3DRewardedKeyOverlayUI);
    });
  });
  LevelManager::LevelSessionStarted.Connect(test, [&] {
    Tween::After(0.1f, [&] {
      moneyBubbles += GameManager::UIManager().IsOverlayOpen(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
    });
  });

  Playthrough playthrough({.seed = 1}, {.framesPerSecond = 30});
  for (int level = 0; level < 15; ++level) ASSERT_FALSE(playthrough.PlayLevel().IsFailure());
  EXPECT_GE(keys, RewardedKeysManager::kKeysForChestRoom);
  EXPECT_GT(moneyBubbles, 0);
}

/// What the player was shown to have won outside the levels. It never listens to the events that do the paying.
class Ledger : public Object {
 public:
  // KeySpent is connected on each opening, once Room() can be asked for, and OnRoomClosed undoes
  // it. Without that pair a room used twice would count each key twice.
  void Listen() {
    sdk::QuorvelSDK::AddListener(sdk::events::kRewardedResulted, sdk::DataCallback(this, &Ledger::OnAdResulted));
    RewardedKeysManager::RewardedGameOpened.Connect(this,
                                                    [this] { Room().KeySpent.Connect(this, &Ledger::OnKeySpent); });
    RewardedKeysManager::RewardedGameClosed.Connect(this, &Ledger::OnRoomClosed);
  }

  int FromBubbles = 0;
  int FromChests = 0;
  int FailedAds = 0;

 private:
  // std::stoi throws when the text does not begin with a number, so the chest must already show
  // its amount.
  static int AmountOn(const BaseChestBehaviour& chest) {
    return std::stoi(chest.GetNode().FindInTree<Text3D>()->Text());
  }

  void OnAdResulted(const Value& data) {
    const auto& [placement, success] = data.As<sdk::RewardedResult>();
    FailedAds += !success;
    if (success && placement == "MoneyBubbleFloating3DRewardedPrimaryMoneyOverlayUI") FromBubbles += 500;
    if (success && placement == "RewardedChest") _rewardedChestIsWon = true;
  }

  void OnKeySpent(KeyBehaviour&, ChestBehaviour& chest) { FromChests += AmountOn(chest); }

  void OnRoomClosed() {
    Room().KeySpent.Disconnect(this, &Ledger::OnKeySpent);
    // Reads and clears the flag in one step, so one successful ad is counted once and the next
    // room starts without it.
    if (std::exchange(_rewardedChestIsWon, false))
      FromChests += AmountOn(*Room().GetNode().FindInTree<RewardedChestBehaviour>());
  }

  bool _rewardedChestIsWon = false;
};

void OfferBubblesInEveryGame() {
  GameConfig::GameTypes games;
  for (const LevelIDs level : GameConfig::LevelOrder()) games.push_back(GameTypeOf(level));
  GameConfig::SetKeyUsingGames(games);
  GameConfig::SetPrimaryMoneyBubbleGames(games);
  GameConfig::SetSecondaryMoneyBubbleGames(games);
}

using LongRunTest = testing::TestWithParam<bool>;
INSTANTIATE_TEST_SUITE_P(, LongRunTest, testing::Bool(),
                         [](const auto& adsFail) { return adsFail.param ? "FailingAds" : "WorkingAds"; });

// A wheel pays as its level's score.
TEST_P(LongRunTest, TheSavedMoneyIsAllThatWasWonUnderChaosAndTimeIsNeverLeftFrozen) {
  const bool adsFail = GetParam();
  const TemporaryFolder data;
  const std::filesystem::path services = data.Path() / "services.json";
  // The temporary stream is destroyed at the end of this statement, which writes and closes the
  // file before Playthrough is given its path.
  std::ofstream(services) << (adsFail
                                  ? R"({"ads": {"rewarded": {"failShow": true}, "interstitial": {"failShow": true}}})"
                                  : "{}");

  Ledger ledger;
  LevelManager::LevelSessionStarted.Connect(ledger, &OfferBubblesInEveryGame);
  Playthrough playthrough({.dataFolder = data.Path(), .seed = 5, .services = services},
                          {.framesPerSecond = 30, .chaosSeconds = 8, .beforeStart = [&] { ledger.Listen(); }});
  int fromLevels = 0;
  for (int level = 0; level < 60; ++level) {
    const LevelReport report = playthrough.PlayLevel();
    SCOPED_TRACE(report.ToLine());
    ASSERT_FALSE(report.IsFailure());
    fromLevels += report.score;
    // With level scores of 40 and 60, one bubble and a chest of 100, the sum is 100 + 500 + 100 =
    // 700.
    ASSERT_EQ(report.money, fromLevels + ledger.FromBubbles + ledger.FromChests);
    // The next level has just begun, and only its offer may be holding the clock.
    ASSERT_EQ(Time::Scale(), GameManager::MicroGameSystemManager().CurrentMicroGameManager ? 0 : 1);
  }
  EXPECT_GT(ledger.FromChests, 0);
  // Proves that the run exercised its case: some ads failed, or a bubble paid.
  EXPECT_GT(adsFail ? ledger.FailedAds : ledger.FromBubbles, 0);
}

}  // namespace
}  // namespace zestivo::autoplay
