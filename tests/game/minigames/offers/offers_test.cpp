/*
 * Runs the same three checks on two kinds of offer that come before a level: the offer survives an
 * ad that is missing or fails, shows its item whole before it closes, and can be declined. Each
 * case names the level entry that brings the offer up and the events it should send. The level
 * stays stopped until the offer's manager is gone, so tests press a button first and then wait for
 * that.
 */
#include "app/game_table.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "game/framework/hosting/micro_game_system_manager.h"
#include "game/ui/rewards/tools/rewarded_object_manager.h"
#include "tests/game/ui/rewards/rewards_test.h"

namespace zestivo::offers {
namespace {

using testing::ElementsAre;

struct OfferCase {
  std::string entry, placement, rewardedEvent, noThanksEvent, pictured;
};

/// Level Jb offers item 1, the rake.
class OffersTest : public RewardsTest, public testing::WithParamInterface<OfferCase> {
 protected:
  OffersTest() {
    content.microGames = MicroGames();
    for (RewardedItem& item : content.miniGames.back().rewardedItems) {
      // Replaced before StartWithKeys, so that showing an item records its name where a model
      // would be added.
      item.addModel = [this, name = item.name](Node&) { pictured.push_back(name); };
    }
    SetOrder(GetParam().entry);
    StartWithKeys(0);
  }

  static Ref<MicroGameManager> Offer() { return GameManager::MicroGameSystemManager().CurrentMicroGameManager; }
  static bool OwnsItem() { return GameManager::RewardedObjectManager().IsOwned(MiniGameTypes::CollectPeppers, 1); }
  static bool TakesTaps() { return Button::FindPressable("RewardedButton") || Button::FindPressable("NoThanksButton"); }

  void ExpectClosesAfterItsAnimation() {
    // The buttons go dead at once, while the level stays stopped until the closing animation has
    // ended; a second tap in between could otherwise answer the offer twice.
    EXPECT_FALSE(TakesTaps());
    RunSeconds(0.2);
    EXPECT_FALSE(Game().IsPlaying);
    RunUntil([] { return !Offer(); });
    EXPECT_TRUE(Game().IsPlaying);
    EXPECT_EQ(Time::Scale(), 1);
  }

  std::vector<std::string> pictured;
};

TEST_P(OffersTest, StaysThroughMissingAndFailedAdsAndUnlocksForAWatchedOne) {
  EXPECT_THAT(pictured, ElementsAre(GetParam().pictured));
  isRewardedAdReady = false;
  TapButton("RewardedButton");
  isRewardedAdReady = true;
  TapButton("RewardedButton");
  EXPECT_FALSE(TakesTaps());
  SendRewardedResult(GetParam().placement, false);
  EXPECT_FALSE(OwnsItem());

  TapButton("RewardedButton");
  SendRewardedResult(GetParam().placement, true);
  EXPECT_TRUE(OwnsItem());
  ExpectClosesAfterItsAnimation();
  EXPECT_THAT(rewardedRequests, ElementsAre(GetParam().placement, GetParam().placement));
  // Three taps send three events, but the first found no ad ready, so just two requests went out.
  EXPECT_EQ(Sent(GetParam().rewardedEvent).size(), 3u);

  FinishLevel();
  EXPECT_FALSE(Offer());
}

TEST_P(OffersTest, AWatchedAdRevealsThePicturedItemBeforeTheOfferCloses) {
  const Node& item = *Offer()->GetNode().FindDescendant("Item");
  const Image& picture = *item.FindInTree<Image>();
  TapButton("RewardedButton");
  SendRewardedResult(GetParam().placement, true);

  float largest = 0;
  bool seenWhole = false;
  // Sampled on each pass, because the item may be at full size for a short time only. The
  // references are read only while the offer's manager still exists.
  while (Offer()) {
    const float size = item.WorldScale().x;
    seenWhole |= size > 0.95f && picture.GetNode().IsActiveInScene() && picture.Picture;
    largest = std::max(largest, size);
    RunFrames();
  }
  EXPECT_TRUE(seenWhole) << "The item grew no larger than " << largest;
  EXPECT_THAT(pictured, ElementsAre(GetParam().pictured));
}

TEST_P(OffersTest, DeclinedItStartsTheLevelWithoutTheItemAndComesBack) {
  TapButton("NoThanksButton");
  ExpectClosesAfterItsAnimation();
  EXPECT_FALSE(OwnsItem());
  EXPECT_THAT(Sent(GetParam().noThanksEvent), ElementsAre(Table{{"LevelIndex", 1}, {"LevelTag", "Jb"}}));

  // Without the item the offer is made again after a finished level; with it, the first test
  // expects none.
  FinishLevel();
  EXPECT_TRUE(Offer());
}

INSTANTIATE_TEST_SUITE_P(Offers, OffersTest,
                         testing::Values(OfferCase{"1Jb", "CollectPeppersSashimi", "UI_Button_Rewarded_ItemPop",
                                                   "UI_Button_ItemPop_NoThanks", "Rake"},
                                         OfferCase{"2Jb", "CollectPeppersSpinner", "UI_Button_Rewarded_GiftBox",
                                                   "UI_Button_GiftBox_NoThanks", "Mop"}));

}  // namespace
}  // namespace zestivo::offers
