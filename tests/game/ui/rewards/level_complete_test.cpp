/*
 * Takes the level complete popup through its progress bar, the ad that doubles a step, and the
 * item that a full bar offers. Each test stores a starting share, opens the popup as won or lost,
 * lets the bar move, and answers with buttons and ad results. The fixture listens to the popup's
 * signals and writes them into one list, so the order in which they are raised can be checked as
 * well as their number. New shares and claimed items are kept in lists of their own. With four
 * steps to the first item, a level is worth 25%.
 */
#include "game/framework/config/game_config.h"
#include "game/ui/rewards/level_complete/level_complete_popup_ui.h"
#include "tests/game/ui/rewards/rewards_test.h"

namespace zestivo {
namespace {

using testing::ElementsAre;
using Popup = LevelCompletePopupUI;

/// Four levels fill the bar for the first item.
class LevelCompleteTest : public RewardsTest {
 protected:
  void Start(float storedFill) {
    // Stored before booting, so that the popup finds this share when it opens.
    GameDataManager::OnRewardFillPercentageChanged(storedFill);
    Boot();
    RunSeconds(1);
    // The signals are static and shared by every showing, so connecting once covers tests that
    // open the popup more than once.
    Popup::OnLevelCompletePopUpClose.Connect(Scene::Root(), [this] { reports.emplace_back("closed"); });
    Popup::NextLevelClicked.Connect(Scene::Root(), [this] { reports.emplace_back("next level"); });
    Popup::RewardFillPercentageChanged.Connect(Scene::Root(), [this](float fill) { fills.push_back(fill); });
    Popup::NoThanksClicked.Connect(Scene::Root(), [this] { reports.emplace_back("no thanks"); });
    Popup::WatchRewardedButtonClicked.Connect(Scene::Root(), [this] { reports.emplace_back("watched"); });
    Popup::RewardedObjectClaimed.Connect(Scene::Root(), [this](std::optional<CharacterItem> item) {
      claims.push_back(item);
      reports.emplace_back("claimed");
    });
    Popup::RewardedObjectNotClaimed.Connect(Scene::Root(), [this] { reports.emplace_back("not claimed"); });
  }

  static void Open(bool won) { GameManager::UIManager().ChangeToPopup(PopupTypes::LevelCompletePopup, won); }
  static bool IsPopupOpen() { return UIManager::ActivePopupType() == PopupTypes::LevelCompletePopup; }

  std::vector<std::string> reports;
  std::vector<float> fills;
  std::vector<std::optional<CharacterItem>> claims;
};

TEST_F(LevelCompleteTest, ALevelFillsOneStepAndAWatchedAdASecondBeforeThePopupCloses) {
  Start(0);
  Open(true);
  EXPECT_EQ(TextOf("Percentage"), "0%");
  EXPECT_FALSE(IsShown("RestartButton"));
  EXPECT_TRUE(IsShown("ConfettiTransition"));
  RunSeconds(0.5);
  // A step takes about a second, so halfway it stands near 12.5%, shown as 12%.
  EXPECT_EQ(TextOf("Percentage"), "12%");
  RunSeconds(0.6);
  EXPECT_EQ(TextOf("Percentage"), "25%");

  TapButton("DoubleButton");
  EXPECT_THAT(rewardedRequests, ElementsAre("DoubleRewardPercentage"));
  EXPECT_THAT(Sent("UI_Button_Rewarded_x2"),
              ElementsAre(Table{{"LevelIndex", 1}, {"LevelTag", "Fa"}, {"ItemNo", 0}, {"Progression", "1/4"}}));
  // The item's placement must not be taken for the doubling, so the bar stays where it is.
  SendRewardedResult("GetRewardedItem", true);
  RunSeconds(1);
  EXPECT_EQ(TextOf("Percentage"), "25%");
  EXPECT_THAT(reports, testing::IsEmpty());

  SendRewardedResult("DoubleRewardPercentage", true);
  RunSeconds(1.1);
  EXPECT_EQ(TextOf("Percentage"), "50%");
  RunSeconds(0.5);
  EXPECT_FALSE(IsPopupOpen());
  EXPECT_FALSE(IsShown("LevelCompletePopup"));
  // Closing removes the popup's contents and does not merely hide them.
  EXPECT_EQ(Named("LevelCompletePopup").FindDescendant("ProgressView"), nullptr);
  EXPECT_THAT(reports, ElementsAre("watched", "closed", "next level"));
  // The share is reported once, at its final value. The first step's 0.25 is never sent
  // separately.
  EXPECT_THAT(fills, ElementsAre(0.5f));
  EXPECT_TRUE(IsShown("RestartButton"));
}

TEST_F(LevelCompleteTest, AMissingOrFailedAdAddsNothingAndGivesBothButtonsBack) {
  Start(0);
  // A lost level shows no confetti but still earns its step.
  Open(false);
  EXPECT_FALSE(IsShown("ConfettiTransition"));
  RunSeconds(1.2);
  isRewardedAdReady = false;
  TapButton("DoubleButton");
  EXPECT_EQ(TextOf("FeedbackLine"), "No video available!");
  EXPECT_THAT(rewardedRequests, testing::IsEmpty());

  isRewardedAdReady = true;
  TapButton("DoubleButton");
  // The button is out of reach while an ad is pending, and the failure below gives it back.
  EXPECT_FALSE(Button::FindPressable("DoubleButton"));
  SendRewardedResult("DoubleRewardPercentage", false);
  RunSeconds(1.2);
  EXPECT_EQ(TextOf("Percentage"), "25%");
  EXPECT_TRUE(Button::FindPressable("DoubleButton"));

  TapButton("NoThanksButton");
  RunSeconds(0.5);
  EXPECT_FALSE(IsPopupOpen());
  EXPECT_THAT(Sent("UI_Button_x2_NoThanks").size(), 1u);
  EXPECT_THAT(reports, ElementsAre("no thanks", "closed", "next level"));
  EXPECT_THAT(fills, ElementsAre(0.25f));
}

TEST_F(LevelCompleteTest, AStoredThreeQuartersLeadsToTheItemWhichResetsTheBarClaimedOrNot) {
  Start(0);
  for (const char* button : {"GetButton", "NoThanksButton"}) {
    // What the stored share was before this showing, as whoever opens it would have stored it.
    GameDataManager::OnRewardFillPercentageChanged(0.75f);
    // The stored 0.75 and this level's 0.25 fill the bar, which swaps the progress view for the
    // item.
    Open(true);
    EXPECT_TRUE(IsShown("ProgressView"));
    RunSeconds(1.1);
    EXPECT_EQ(TextOf("Percentage"), "100%");
    EXPECT_FALSE(IsShown("ProgressView"));
    ASSERT_TRUE(IsShown("ItemAcquired"));

    TapButton(button);
    if (std::string_view(button) == "GetButton") {
      EXPECT_THAT(Sent("UI_Button_Rewarded_Get"),
                  ElementsAre(Table{{"LevelIndex", 1}, {"LevelTag", "Fa"}, {"ItemNo", 0}}));
      // The doubling placement is ignored at this stage. Only the result after it claims the item,
      // so one claim is reported.
      SendRewardedResult("DoubleRewardPercentage", true);
      SendRewardedResult("GetRewardedItem", true);
    }
    RunSeconds(0.5);
    EXPECT_FALSE(IsPopupOpen()) << button;
    // The bar restarts at zero whether the item was taken or declined.
    EXPECT_THAT(fills, ElementsAre(0.0f)) << button;
    fills.clear();
  }
  EXPECT_THAT(reports, ElementsAre("claimed", "closed", "next level", "not claimed", "closed", "next level"));
}

TEST_F(LevelCompleteTest, TheItemIsClaimedWithItsPlaceInTheOrder) {
  Start(1);
  Open(true);
  // The bar is already full when the popup opens, so the item appears within a few frames and no
  // step has to fill.
  RunFrames();
  EXPECT_TRUE(IsShown("ItemAcquired"));
  TapButton("GetButton");
  SendRewardedResult("GetRewardedItem", true);
  RunSeconds(0.5);
  EXPECT_THAT(reports, ElementsAre("claimed", "closed", "next level"));
  // No item has been given yet, so the claim names the one at place 0 in the order.
  EXPECT_THAT(claims, ElementsAre(GameConfig::GetRewardedItemAtLevel(0)));
  EXPECT_THAT(fills, ElementsAre(0.0f));
}

TEST_F(LevelCompleteTest, AnAdThatComesBackWhileTheFirstStepFillsCutsItShort) {
  Start(0.5f);
  Open(true);
  RunSeconds(0.5);
  TapButton("DoubleButton");
  // The share starts at 2 of 4 and the level's own step is only half drawn. The ad must end that
  // step and add the next, reaching 4 and not losing either.
  SendRewardedResult("DoubleRewardPercentage", true);
  RunSeconds(1.1);
  EXPECT_TRUE(IsShown("ItemAcquired"));
  EXPECT_EQ(Named("LevelCompletePopup").Get<Popup>().CurrentAmount(), 4);
}

TEST_F(LevelCompleteTest, AFirstAmountOfZeroStillNeedsOneLevel) {
  // Has to be set before Start boots the game.
  remote.Set("FTRLCAFReward", 0);
  Start(0);
  Open(true);
  // Zero is raised to 1, so the share is divided by a usable number and one level takes the bar
  // from 0% to 100%.
  EXPECT_EQ(Named("LevelCompletePopup").Get<Popup>().RequiredAmount(), 1);
  EXPECT_TRUE(IsShown("ProgressView"));
  RunSeconds(1.1);
  ASSERT_TRUE(IsShown("ItemAcquired"));
  TapButton("NoThanksButton");
  RunSeconds(0.5);
  EXPECT_THAT(fills, ElementsAre(0.0f));
}

}  // namespace
}  // namespace zestivo
