/*
 * Follows a key from the bubble over a level to its slot, and the third key on to the chest room.
 * Tests save a number of keys, boot, collect by touch or through the keys manager, and compare the
 * stored count with the slots shown. The two can differ for a while: the count rises at once, the
 * slot fills when the flying key lands. Other tests cover moments when a key must not be given,
 * such as during an offer or after a level has ended.
 */
#include "app/game_table.h"
#include "game/ui/screens/game_panel_ui.h"
#include "tests/game/ui/rewards/rewards_test.h"

namespace zestivo {
namespace {

using testing::ElementsAre;

using KeysTest = RewardsTest;

TEST_F(KeysTest, ATappedKeyFliesToTheNextSlotAndIsOfferedOnlyOncePerLevel) {
  StartWithKeys(1);
  EXPECT_TRUE(IsOpen(kSlotsOverlay));
  TapBubble(kKeyOverlay);
  // The second tap hits a bubble that is already popped, so the count goes from 1 to 2 and not to
  // 3.
  TapBubble(kKeyOverlay);
  EXPECT_EQ(GameDataManager::KeyCount(), 2);
  EXPECT_THAT(Sent("GD_KeyBalloon_Pop"), ElementsAre(Table{{"Level", 1}, {"LevelTag", "Fa"}, {"DuringLevel", 1}}));
  EXPECT_THAT(FilledSlots(), ElementsAre(true, false, false));
  RunSeconds(1);
  EXPECT_THAT(FilledSlots(), ElementsAre(true, true, false));

  // Restarting is still the same level, so the key must not be offered again.
  GamePanelUI::RestartLevelClicked.Raise();
  RunSeconds(1);
  EXPECT_FALSE(IsOpen(kKeyOverlay));

  // Two levels on, from Fa past Hb to Fc, the group offers a key again. It is the third and opens
  // the room.
  FinishLevel();
  FinishLevel();
  RunSeconds(1);
  EnterChestRoom();
}

TEST_F(KeysTest, AnUntappedKeyCannotBeTakenThroughTheLevelEndAndIsForfeited) {
  // Overrides the fixture's setting, and has to come before the boot inside StartWithKeys.
  remote.Set("CanShowKeySlotsOverlay", false);
  StartWithKeys(0);
  EXPECT_FALSE(IsOpen(kSlotsOverlay));
  Game().FinishMiniGame(true);
  // From here a popup covers the level, and the loop below keeps tapping the bubble until the next
  // level begins.
  RunUntil([] { return UIManager::ActivePopupType().has_value(); });
  while (Session().CurrentLevelIndex == 0) TapBubble(kKeyOverlay);
  EXPECT_EQ(GameDataManager::KeyCount(), 0);
  EXPECT_FALSE(IsOpen(kKeyOverlay));
}

TEST_F(KeysTest, TheOffersKeepTapsFromTheKeyBubble) {
  content.miniGames = MiniGames();
  content.microGames = MicroGames();
  remote.Set("KeyUsingGames", R"("F","C")");
  SetOrder("Fa 1Ca 2Cb");
  StartWithKeys(0);
  for (int offer = 0; offer < 2; ++offer) {
    FinishLevel();
    RunSeconds(1);
    ASSERT_TRUE(MiniGameSystemManager::CurrentMiniGameManager->IsRewardedScreenActive && IsOpen(kKeyOverlay));
    // In a corner, clear of the offer's buttons.
    Bubble(kKeyOverlay).GetNode().SetPosition(Floating3DItemOverlayUIsHandler::ViewportTopLeft);
    // The offset moves the touch from the corner into the screen while still hitting the bubble.
    Tap(OnOverlay(Bubble(kKeyOverlay).GetNode()) + Vec2(20, -20));
    EXPECT_EQ(GameDataManager::KeyCount(), 0);
    TapButton("No Thanks");
    // The time scale returning to 1 shows that the offer has let the level go on.
    RunUntil([] { return Time::Scale() == 1; });
  }
}

TEST_F(KeysTest, ABubbleLeftOverFromTheLastLevelGivesNoSecondKey) {
  SetOrder("Fa Fb");
  StartWithKeys(0);
  // Pops the bubble just as the new level starts, when it still belongs to the last one. Only the
  // later tap may count, which gives 1.
  LevelManager::LevelSessionStarted.Connect(
      [] { dynamic_cast<Floating3DRewardedKeyBubbleUIElement&>(Bubble(kKeyOverlay)).Pop(true); });
  FinishLevel();
  RunSeconds(1);
  TapBubble(kKeyOverlay);
  EXPECT_EQ(GameDataManager::KeyCount(), 1);
}

TEST_F(KeysTest, AGameWithItsOwnKeysGetsNoBubbleAndItsKeysFlyFromWhereTheyShow) {
  content.miniGames[0] = TestGame::Template(MiniGameTypes::SliceThePepper, {.hasOwnKeyCollectionImplementation = true});
  StartWithKeys(0);
  EXPECT_FALSE(IsOpen(kKeyOverlay));

  const Node& key = Game().GetNode().AddChild("Key", {.position = {1, 0, 0}});
  Game().CollectKey(key);
  // The game's camera and the overlay's camera differ, so the flying key must be placed where the
  // game's camera shows the original.
  const Vec2 shown = Game().MiniGameCamera().WorldToScreen(key.Position());
  EXPECT_THAT(OnOverlay(*Scene::Root().FindDescendant("MovingKey")), IsNear(shown, 1));

  // Collecting again while the first key is flying fills its slot at once, before any frame runs.
  Game().CollectKey(key);
  EXPECT_THAT(FilledSlots(), ElementsAre(true, false, false));
  RunSeconds(1);
  EXPECT_THAT(FilledSlots(), ElementsAre(true, true, false));
}

TEST_F(KeysTest, TheCheckHandsOverAFloatingKeyAndWaitsForTheChestRoomIfThatIsTheThird) {
  SetOrder("Fa Fb");
  StartWithKeys(1);
  int checked = 0;
  RewardedKeysManager::CheckKeysAndDo([&] { ++checked; });
  // No key is left to hand over, but the action still runs. The first call handed over the second
  // key.
  RewardedKeysManager::CheckKeysAndDo([&] { ++checked; });
  EXPECT_EQ(checked, 2);
  EXPECT_THAT(Sent("GD_KeyBalloon_Pop"), ElementsAre(Table{{"Level", 1}, {"LevelTag", "Fa"}, {"DuringLevel", 0}}));

  FinishLevel();
  RunSeconds(1);
  // This key is the third, so the action waits until the room has closed and stays at 2 until
  // then.
  RewardedKeysManager::CheckKeysAndDo([&] { ++checked; });
  RunSeconds(0.6);
  LeaveChestRoom();
  EXPECT_EQ(checked, 2);
  RunSeconds(1);
  EXPECT_EQ(checked, 3);
}

TEST_F(KeysTest, ADamagedSavedCountStillLeadsToTheChestRoom) {
  StartWithKeys(41);
  EnterChestRoom();
  EXPECT_EQ(GameDataManager::KeyCount(), 0);
}

TEST_F(KeysTest, AThirdKeyAsTheLevelEndsOpensTheRoomWithoutTheGameAndTheNextLevelFollows) {
  StartWithKeys(2);
  Game().FinishMiniGame(true);
  // Waits until no game is running, so the room has to open without one beneath it.
  RunUntil([] { return !MiniGameSystemManager::CurrentMiniGameManager; });
  GameManager::UIManager().GetOverlayUI<Floating3DRewardedKeyBubbleOverlayUI>(kKeyOverlay)->PopIfNotPopped();
  RunSeconds(3);
  ASSERT_TRUE(Room().IsLive());

  LeaveChestRoom();
  EXPECT_EQ(Time::Scale(), 1);
  RunUntil([] { return Session().CurrentLevelIndex == 1; });
  EXPECT_TRUE(Game().MiniGameCamera().IsLive());
}

TEST_F(KeysTest, AnElementIsPlacedByItsAnchorPivotAndOffset) {
  Node& node = Scene::AddNode("Element", {.position = {0, 0, 7}});
  auto& element = node.Add<Rect3DOverlayUIElement>();
  element.Anchor = {-3, 1};
  element.Pivot = {0, 1};
  element.RectTransform = {.offset = {0.5f, 0}, .size = {2, 4}};
  // The anchor's -3 is held at the left edge: x = -10 + 0.5 offset + 1 for half the width = -8.5.
  // The anchor and pivot of 1 hang the element from the top: y = 20 - 2 = 18. Depth stays the
  // node's own 7, not the rectangle's 1.
  element.UpdatePositionInWorldRect({-10, 20, 1}, {10, -20, 1});
  EXPECT_EQ(node.Position(), Vec3(-8.5f, 18, 7));
}

}  // namespace
}  // namespace zestivo
