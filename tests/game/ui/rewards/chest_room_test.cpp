/*
 * Plays whole visits to the chest room through real touches and simulated ad results, then checks
 * what was paid, requested and reported. The fixture saves two keys and taps the level's key
 * bubble, so each test starts inside the open room with three openings to spend. Each opened chest
 * adds its amount to one shared list, whose length tells how many chests paid and whose sum is
 * compared with the score. Time matters: several tests leave out the waiting on purpose, to catch
 * a room that is closed or tapped halfway through an opening.
 */
#include <numeric>

#include "engine/core/screen.h"
#include "engine/input/hit_test.h"
#include "engine/ui/text_3d.h"
#include "game/ui/rewards/chests/rewarded_chest_behaviour.h"
#include "tests/game/ui/rewards/rewards_test.h"

namespace zestivo {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using testing::SizeIs;

class ChestRoomTest : public RewardsTest {
 protected:
  void SetUp() override {
    SetOrder("Fa");
    remote.Set("PrimaryMoneyBubbleGames", "\"F\"");
    // ChestOpened is static, so it can be connected before a room exists, and payments from later
    // visits join the same list.
    BaseChestBehaviour::ChestOpened.Connect([this](int money, bool, bool) { payments.push_back(money); });
    // Two saved keys and the one tapped in EnterChestRoom make the three that open the room.
    StartWithKeys(2);
    EnterChestRoom();
  }

  static RewardedChestBehaviour& RewardedChest() { return *Room().GetNode().FindInTree<RewardedChestBehaviour>(); }
  // Hides the base helper, which searches from the scene root. Other screens also have a
  // NoThanksButton, so the search must stay inside the room.
  static bool IsShown(std::string_view name) { return Room().GetNode().FindDescendant(name)->IsActive(); }
  int Paid() const { return std::accumulate(payments.begin(), payments.end(), 0); }

  std::vector<int> payments;
};

TEST_F(ChestRoomTest, ThreeKeysOpenThreeChestsAndLeavingRestoresTheLevel) {
  EXPECT_EQ(Time::Scale(), 0);
  // The saved keys are taken on entry, not chest by chest.
  EXPECT_EQ(GameDataManager::KeyCount(), 0);
  EXPECT_FALSE(Game().MiniGameCamera().IsLive());

  const ChestBehaviour& first = *Room().GetNode().FindInTree<ChestBehaviour>();
  TapChest(first);
  // The repeated tap must not spend a key. One key goes here, one to OpenChests(1) and the last to
  // the first tap of OpenChests(4), so its other taps find none and three payments remain.
  TapChest(first);
  OpenChests(1);
  EXPECT_FALSE(IsShown("NoThanksButton"));
  OpenChests(4);
  RunSeconds(1);
  ASSERT_THAT(payments, AllOf(SizeIs(3), Each(AllOf(Ge(50), Le(500)))));
  EXPECT_EQ(first.GetNode().FindInTree<Text3D>()->Text(), std::to_string(payments[0]));

  LeaveChestRoom();
  EXPECT_EQ(GameDataManager::Score(), Paid());
  EXPECT_THAT(payments, SizeIs(3));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Game().MiniGameCamera().IsLive());
  EXPECT_FALSE(IsOpen(kKeyOverlay));
  EXPECT_THAT(FilledSlots(), Each(false));
  EXPECT_THAT(Sent("UI_Screen_ChestRoom_Close"),
              ElementsAre(Table{
                  {"LevelIndex", 1}, {"LevelTag", "Fa"}, {"TotalPrimaryMoney", Paid()}, {"TotalSecondaryMoney", 0}}));
}

TEST_F(ChestRoomTest, NoTouchReachesTheLevelOrTheHudBelow) {
  for (float x = 20; x < Screen::Width(); x += 40) {
    for (float y = 20; y < Screen::Height(); y += 40) {
      // Sampling every 40 pixels, from 20 in, covers the screen. A hit on nothing fails as well as
      // a hit outside the room.
      const PointerHit hit = HitTest({x, y});
      ASSERT_TRUE(hit.node && hit.node->IsWithin(Room().GetNode())) << x << ", " << y;
    }
  }
}

TEST_F(ChestRoomTest, ThreeMoreKeysEndTheVisitByThemselvesAndTheNextVisitStartsAfresh) {
  // Kept only to compare addresses with the next visit, by which time these chests may be gone.
  const auto firstVisit = Room().GetNode().FindAllInTree<BaseChestBehaviour>();
  OpenChests(3);
  TapButton("MoreKeysButton");
  EXPECT_THAT(Sent("UI_Button_Rewarded_MoreKeys"),
              ElementsAre(Table{
                  {"LevelIndex", 1}, {"LevelTag", "Fa"}, {"PrimaryMoneyEarned", Paid()}, {"SecondaryMoneyEarned", 0}}));
  // A success for the other placement must not be taken for the keys that were asked for.
  SendRewardedResult("RewardedChest", true);
  EXPECT_EQ(Room().GetUsableKey(), nullptr);
  SendRewardedResult("3MoreKeys", true);
  OpenChests(3);
  EXPECT_FALSE(IsShown("NoThanksButton") || IsShown("MoreKeysButton"));
  // Nobody taps NoThanksButton here: after the second three keys the room has to close by itself.
  RunSeconds(1.6);
  EXPECT_FALSE(Room().IsLive());
  EXPECT_THAT(payments, SizeIs(6));

  FinishLevel();
  RunSeconds(1);
  // Two saved keys again, so the next bubble supplies the third.
  Preferences::SetInt("__REWARDEDKEYKEY__", 2);
  EnterChestRoom();
  EXPECT_NE(Room().GetNode().FindAllInTree<BaseChestBehaviour>(), firstVisit);
  for (const Text3D* amount : Room().GetNode().FindAllInTree<Text3D>()) EXPECT_FALSE(amount->IsLive());
  LeaveChestRoom();
  // Six payments from the first visit and three opened by LeaveChestRoom.
  EXPECT_THAT(payments, SizeIs(9));
}

TEST_F(ChestRoomTest, AMissingAdKeepsTheOfferAndAFailedOneRemovesIt) {
  OpenChests(3);
  isRewardedAdReady = false;
  // With no ad ready this tap makes no request but leaves the button usable, so only the second
  // tap is recorded.
  TapButton("MoreKeysButton");
  isRewardedAdReady = true;
  TapButton("MoreKeysButton");
  EXPECT_THAT(rewardedRequests, ElementsAre("3MoreKeys"));
  SendRewardedResult("3MoreKeys", false);
  // A success that comes after the failure must bring no keys, since the offer has gone.
  SendRewardedResult("3MoreKeys", true);
  EXPECT_FALSE(IsShown("MoreKeysButton"));
  EXPECT_TRUE(IsShown("NoThanksButton"));
  EXPECT_EQ(Room().GetUsableKey(), nullptr);
}

TEST_F(ChestRoomTest, TheRewardedChestNeedsAnAdButNoKeyAndPaysOnce) {
  TapChest(RewardedChest());
  // Tapping while an ad is pending adds no request. The failure allows one more, and after the
  // payment the last tap is ignored, which leaves two in all.
  TapChest(RewardedChest());
  SendRewardedResult("RewardedChest", false);
  TapChest(RewardedChest());
  SendRewardedResult("RewardedChest", true);
  RunSeconds(1);
  TapChest(RewardedChest());
  EXPECT_THAT(rewardedRequests, ElementsAre("RewardedChest", "RewardedChest"));
  EXPECT_THAT(payments, ElementsAre(AllOf(Ge(750), Le(1500))));
  EXPECT_EQ(RewardedKeysManager::SessionScoreOnlyNonRewarded(), 0);

  LeaveChestRoom();
  // The rewarded chest used no key, so LeaveChestRoom still opens three: 1 + 3 = 4.
  EXPECT_THAT(payments, SizeIs(4));
}

TEST_F(ChestRoomTest, MoneyAlreadyWonIsPaidWhenTheRoomClosesFirst) {
  OpenChests(3);
  TapChest(RewardedChest());
  // Closes without letting the openings play out, so the three amounts have to be paid at once.
  Room().Close();
  EXPECT_THAT(payments, SizeIs(3));
  // The ad's answer arrives after closing and still pays the fourth amount. The second Close must
  // not pay it again.
  SendRewardedResult("RewardedChest", true);
  Room().Close();
  RunSeconds(1);
  EXPECT_THAT(payments, SizeIs(4));
  EXPECT_EQ(GameDataManager::Score(), Paid());
}

TEST_F(ChestRoomTest, AFinishingRoomIgnoresTaps) {
  OpenChests(3);
  TapButton("NoThanksButton");
  // Past the curtain, as a finger that was already down would be.
  for (Button* button : Room().GetNode().FindAllInTree<Button>()) button->Clicked.Raise();
  // Calls the handler directly, so neither hit testing nor anything drawn on top can stop the
  // click.
  static_cast<PointerHandler&>(RewardedChest()).OnPointerClick({});
  RunSeconds(1);
  EXPECT_THAT(Sent("UI_Screen_ChestRoom_Close"), SizeIs(1));
  EXPECT_THAT(rewardedRequests, SizeIs(0));
}

}  // namespace
}  // namespace zestivo
