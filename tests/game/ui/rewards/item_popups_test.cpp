/*
 * Runs the two popups that offer a game's third tool in return for an ad. Both share one base
 * class and differ in names and placements, so a small table lets each test repeat the same steps
 * for both. A test shows a popup, taps its buttons, feeds in ad results, and then reads the tool
 * statuses and the time scale. The level runs at half speed because a restored pace of 0.5 can be
 * told apart from a plain reset to 1.
 */
#include "engine/core/time.h"
#include "game/ui/rewards/item_popups/rewarded_popup_base.h"
#include "game/ui/rewards/tools/rewarded_object_manager.h"
#include "tests/game/ui/rewards/rewards_test.h"

namespace zestivo {
namespace {

using testing::ElementsAre;

constexpr auto kType = MiniGameTypes::CollectPeppers;

// What sets one popup apart from the other. The event word goes into the analytics names, and
// otherPlacement is an ad placement that this popup must ignore.
struct Look {
  std::string_view screen;
  std::string_view eventWord;
  std::string placement;
  std::string otherPlacement;
};

// Each row's otherPlacement is the placement of the other row, so the two popups are checked
// against each other.
const Look kLooks[] = {
    {"ItemPopPopup", "ItemPop", "CollectPeppersSashimi", "CollectPeppersMystery"},
    {"GiftBoxPopup", "GiftBox", "CollectPeppersMystery", "CollectPeppersSashimi"},
};

/// The level plays the game with tools, at half speed.
class ItemPopupsTest : public RewardsTest {
 protected:
  void SetUp() override {
    SetOrder("Ja");
    Boot();
    RunSeconds(1);
    // Set after booting, so that this is the pace a popup finds when it opens and has to give
    // back.
    Time::SetScale(0.5f);
  }

  static RewardedPopupBase& Popup(const Look& look) { return Named(look.screen).Get<RewardedPopupBase>(); }

  static std::vector<ItemStatus> Statuses() {
    std::vector<ItemStatus> statuses;
    for (int id = 0; id < 3; ++id) statuses.push_back(GameManager::RewardedObjectManager().GetItemData(kType, id));
    return statuses;
  }
};

TEST_F(ItemPopupsTest, AWatchedAdForItsOwnPlacementSelectsTheThirdToolAndGivesTheLevelItsPaceBack) {
  for (const Look& look : kLooks) {
    // The previous pass left the third tool selected, so all three statuses are put back: first
    // selected, second owned, third locked.
    GameManager::RewardedObjectManager().Select(kType, 0);
    GameManager::RewardedObjectManager().SetItemData(kType, 1, ItemStatus::Unlock);
    GameManager::RewardedObjectManager().SetItemData(kType, 2, ItemStatus::Lock);
    int closings = 0;
    Popup(look).PopupClosed.Connect(Scene::Root(), [&closings] { ++closings; });
    Popup(look).ShowPopup(kType);
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(IsShown("RestartButton"));

    TapButton("WatchButton");
    EXPECT_EQ(rewardedRequests.back(), look.placement);
    EXPECT_EQ(Sent("UI_Button_Rewarded_" + std::string(look.eventWord)).size(), 1u);
    // A success for the other popup and a failure for this one must end alike: still open, tool
    // still locked, and WatchButton ready for another try.
    for (const auto& [placement, success] : {std::pair{look.otherPlacement, true}, std::pair{look.placement, false}}) {
      SendRewardedResult(placement, success);
      RunSeconds(2);
      EXPECT_TRUE(IsShown(look.screen)) << placement;
      EXPECT_TRUE(Button::FindPressable("WatchButton")) << placement;
    }
    EXPECT_EQ(Statuses()[2], ItemStatus::Lock);

    SendRewardedResult(look.placement, true);
    // Selecting the third tool turns the first from Selected to Unlock, so it stays owned. This is
    // checked before any time passes, because the status must not wait for the closing.
    EXPECT_THAT(Statuses(), ElementsAre(ItemStatus::Unlock, ItemStatus::Unlock, ItemStatus::Selected));
    // While the popup closes, the player can no longer decline what was just won.
    EXPECT_FALSE(Button::FindPressable("NoThanksButton"));
    RunSeconds(2);
    EXPECT_FALSE(IsShown(look.screen));
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_TRUE(IsShown("RestartButton"));
    Time::SetScale(0.5f);
  }
  // Both popups have run by now, yet there is one event of this name: the popups report under
  // separate words.
  EXPECT_THAT(Sent("UI_Button_Rewarded_ItemPop"), ElementsAre(Table{{"LevelIndex", 1}, {"LevelTag", "Ja"}}));
}

TEST_F(ItemPopupsTest, WithoutAnAdThePlayerIsToldAndCanStillDecline) {
  isRewardedAdReady = false;
  for (const Look& look : kLooks) {
    Popup(look).ShowPopup(kType);
    RunSeconds(1);
    TapButton("WatchButton");
    EXPECT_EQ(TextOf("FeedbackLine"), "No video available!");
    // The failed attempt has to leave the popup open, or there would be nothing to decline.
    TapButton("NoThanksButton");
    EXPECT_EQ(Sent("UI_Button_" + std::string(look.eventWord) + "_NoThanks").size(), 1u);
    RunSeconds(1);
    EXPECT_FALSE(IsShown(look.screen));
    EXPECT_EQ(Time::Scale(), 0.5f);
  }
  EXPECT_THAT(rewardedRequests, testing::IsEmpty());
  EXPECT_EQ(Statuses()[2], ItemStatus::Lock);
}

TEST_F(ItemPopupsTest, ThePopupsMayOpenInFrontOfAGameOnlyWhileTheThirdToolIsLocked) {
  for (const ItemStatus status : {ItemStatus::Lock, ItemStatus::Unlock, ItemStatus::Selected}) {
    GameManager::RewardedObjectManager().SetItemData(kType, 2, status);
    for (const Look& look : kLooks) {
      EXPECT_EQ(Popup(look).CheckFrontMicroGameCanBeOpened(kType), status == ItemStatus::Lock);
      // Opening at the end of a micro game is refused whatever the status, unlike opening in front
      // of one.
      EXPECT_FALSE(Popup(look).CheckEndMicroGameCanBeOpened(kType));
    }
  }
}

}  // namespace
}  // namespace zestivo
