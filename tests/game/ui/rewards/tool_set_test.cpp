/*
 * Checks the tray that sells a game's second tool for money and gives the third for an ad. Tests
 * start on a level, attach a tray whose tools are plain nodes, tap the tools, and compare three
 * things: the stored statuses, the score and the nodes shown. Winning or buying stores the status
 * first and swaps the nodes about a second later, so many checks come in pairs, before and after a
 * wait. A counter records how often the tray reports a changed tool.
 */
#include "game/framework/progress/game_data.h"
#include "game/ui/rewards/tools/rewarded_object_manager.h"
#include "game/ui/rewards/tools/tool_set_handler.h"
#include "game/ui/rewards/tools/views/tool_set_view.h"
#include "tests/game/ui/rewards/rewards_test.h"

namespace zestivo {
namespace {

using testing::ElementsAre;

constexpr int kPrice = 250;
constexpr auto kType = MiniGameTypes::CollectPeppers;
constexpr const char* kPlacement = "CollectPeppersUI_Button_Rewarded_ToolBox_Get";

/// The second level plays the game with tools, which the remote list names.
class ToolSetTest : public RewardsTest {
 protected:
  void StartSecondLevel(int money) {
    remote.Set("GamesHavingToolset", "\"J\"");
    SetOrder("Fa Ja");
    // Money and the remote list are set before booting. Finishing the first level then leads to
    // Ja, the one that is listed.
    GameData::Score.Set(money);
    Boot();
    FinishLevel();
    RunSeconds(1);
  }

  /// Gives the running game a tool set whose tools are plain nodes.
  ToolSetHandler& Offer(bool doNotChangeTools = false) {
    ToolSetLook look{.price = kPrice, .doNotChangeTools = doNotChangeTools};
    for (int i = 0; i < ToolSetHandler::kCount; ++i) {
      // The names Piece0 to Piece2 are what ShownPieces looks up later.
      look.items[i].objectPieces = {Game().GetNode().AddChild("Piece" + std::to_string(i))};
    }
    ToolSetHandler& handler = AddToolSet(Game().GetNode(), std::move(look));
    // Connected before Initialize, so a change reported during setup would be counted too.
    handler.OnObjectChanged.Connect(handler, [this] { ++changes; });
    handler.Initialize(Game());
    RunFrames();
    return handler;
  }

  static std::vector<ItemStatus> Statuses() {
    std::vector<ItemStatus> statuses;
    for (int id = 0; id < ToolSetHandler::kCount; ++id) {
      statuses.push_back(GameManager::RewardedObjectManager().GetItemData(kType, id));
    }
    return statuses;
  }

  static std::vector<bool> ShownPieces() { return {IsShown("Piece0"), IsShown("Piece1"), IsShown("Piece2")}; }

  /// A change of money from outside the game, such as a bubble's.
  static void GainMoney(int amount) { GameDataManager::OnBoughtItem(-amount); }

  // Taps at once without waiting for the button to be pressable, unlike TapButton, so a test can
  // tap during a purchase.
  void TapTool(int index) { Tap(*Named("Tool" + std::to_string(index)).Get<Button>().PressPoint()); }

  int changes = 0;
};

TEST_F(ToolSetTest, ExactlyThePriceBuysTheToolOnceAndStoresItBeforeItIsShown) {
  StartSecondLevel(kPrice);
  Offer();
  EXPECT_TRUE(IsShown("Affordable"));
  TapTool(1);
  EXPECT_EQ(GameDataManager::Score(), 0);
  // The purchase is already stored while the first tool is still on show, so it does not depend on
  // the display that follows.
  EXPECT_THAT(Statuses(), ElementsAre(ItemStatus::Unlock, ItemStatus::Selected, ItemStatus::Lock));
  EXPECT_THAT(ShownPieces(), ElementsAre(true, false, false));

  // Money that comes in while the purchase plays out does not offer the tool again.
  GainMoney(kPrice);
  TapTool(1);
  // The tool is owned by now, so the second tap takes nothing from the new 250.
  EXPECT_EQ(GameDataManager::Score(), kPrice);
  EXPECT_EQ(Sent("UI_Button_ToolBox_Buy").size(), 1u);

  RunSeconds(1.1);
  EXPECT_THAT(ShownPieces(), ElementsAre(false, true, false));
  EXPECT_EQ(changes, 1);

  TapTool(0);
  EXPECT_THAT(Statuses(), ElementsAre(ItemStatus::Selected, ItemStatus::Unlock, ItemStatus::Lock));
  // Switching to an owned tool shows at once, without the delay of a purchase.
  EXPECT_THAT(ShownPieces(), ElementsAre(true, false, false));
  EXPECT_EQ(changes, 2);
}

TEST_F(ToolSetTest, BelowThePriceNothingIsBoughtUntilMoreMoneyComes) {
  StartSecondLevel(kPrice - 1);
  Offer();
  EXPECT_TRUE(IsShown("TooDear"));
  TapTool(1);
  EXPECT_EQ(GameDataManager::Score(), kPrice - 1);
  EXPECT_THAT(Statuses(), ElementsAre(ItemStatus::Selected, ItemStatus::Lock, ItemStatus::Lock));
  EXPECT_THAT(Sent("UI_Button_ToolBox_Buy"), testing::IsEmpty());

  // 249 + 1 reaches the price exactly. The tray follows the change of money straight away, before
  // another frame runs.
  GainMoney(1);
  EXPECT_TRUE(IsShown("Affordable"));
  EXPECT_FALSE(IsShown("TooDear"));
  TapTool(1);
  EXPECT_EQ(GameDataManager::Score(), 0);
}

TEST_F(ToolSetTest, OnlyASuccessForThisGamesPlacementWinsTheThirdTool) {
  StartSecondLevel(0);
  Offer();
  isRewardedAdReady = false;
  TapTool(2);
  EXPECT_EQ(TextOf("FeedbackLine"), "No video available!");
  isRewardedAdReady = true;
  TapTool(2);
  // The kit drops a request that no ad can answer.
  EXPECT_THAT(rewardedRequests, ElementsAre(kPlacement));
  // Both taps are reported, even the one that found no ad, while only one request was made.
  EXPECT_THAT(Sent("UI_Button_Rewarded_ToolBox_Get"),
              ElementsAre(Table{{"LevelIndex", 2}, {"LevelTag", "Ja"}}, Table{{"LevelIndex", 2}, {"LevelTag", "Ja"}}));

  // Three results that must change nothing: a failure for this placement, a success for another
  // game's tray, and a success for a popup's placement in this game.
  const std::pair<std::string, bool> ignored[] = {
      {kPlacement, false}, {"SliceThePepperUI_Button_Rewarded_ToolBox_Get", true}, {"CollectPeppersSashimi", true}};
  for (const auto& [placement, success] : ignored) {
    SendRewardedResult(placement, success);
    RunSeconds(1.1);
    EXPECT_THAT(Statuses(), ElementsAre(ItemStatus::Selected, ItemStatus::Lock, ItemStatus::Lock)) << placement;
  }
  SendRewardedResult(kPlacement, true);
  // The second tool stays locked, so the third can be won without buying the one before it.
  EXPECT_THAT(Statuses(), ElementsAre(ItemStatus::Unlock, ItemStatus::Lock, ItemStatus::Selected));
  RunSeconds(1.1);
  EXPECT_THAT(ShownPieces(), ElementsAre(false, false, true));
  EXPECT_EQ(changes, 1);
}

TEST_F(ToolSetTest, WhatIsWonJustBeforeTheLevelEndsIsKept) {
  StartSecondLevel(kPrice);
  Offer();
  TapTool(1);
  // Comes while the purchase is still playing out. The third tool becomes the selected one and the
  // bought one stays owned.
  SendRewardedResult(kPlacement, true);
  // The game's tree goes half a second after its finish, well inside the showing's delay.
  FinishLevel();
  EXPECT_THAT(Statuses(), ElementsAre(ItemStatus::Unlock, ItemStatus::Unlock, ItemStatus::Selected));
  // The price was taken once, 250 - 250 = 0, and the level's end neither returns nor repeats it.
  EXPECT_EQ(GameDataManager::Score(), 0);
}

TEST_F(ToolSetTest, TheOfferStaysAwayFromTheFirstLevelAndFromGamesThatAreNotListed) {
  remote.Set("GamesHavingToolset", "\"F\"");
  SetOrder("Fa Ja");
  Boot();
  RunSeconds(1);
  // The two passes fail for different reasons: Fa is listed but comes first, and Ja comes second
  // but is not listed.
  for (int level = 0; level < 2; ++level) {
    GameManager::RewardedObjectManager().Select(Game().GameType(), 1);
    const ToolSetHandler& handler = Offer();
    EXPECT_FALSE(handler.IsEnabled());
    EXPECT_FALSE(IsShown("MainFrame"));
    // The scene still shows the tool that was chosen.
    EXPECT_THAT(ShownPieces(), ElementsAre(false, true, false));
    // With the tray off, even a success for its own placement must not unlock the third tool.
    SendRewardedResult(handler.RewardedPlacement(), true);
    EXPECT_EQ(GameManager::RewardedObjectManager().GetItemData(Game().GameType(), 2), ItemStatus::Lock);
    FinishLevel();
    RunSeconds(1);
  }
}

TEST_F(ToolSetTest, AGameThatKeepsItsToolsShowsTheFirstWhateverIsOwned) {
  StartSecondLevel(kPrice);
  GameManager::RewardedObjectManager().Select(kType, 2);
  Offer(true);
  EXPECT_FALSE(IsShown("MainFrame"));
  // The third tool is selected in storage, but doNotChangeTools keeps the first on show.
  EXPECT_THAT(ShownPieces(), ElementsAre(true, false, false));
}

}  // namespace
}  // namespace zestivo
