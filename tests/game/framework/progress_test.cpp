/*
 * Checks what the player keeps between levels and starts: money, keys, spins, vibration,
 * companions, slots and tools. Rewards arrive as events raised by interface elements, and the
 * tests read the result back from the session and from Preferences. Key names and text formats are
 * spelled out because existing saves depend on them. Damaged or missing entries must cost no more
 * than themselves.
 */
#include "game/framework/progress/character_data.h"
#include "game/framework/progress/game_data_manager.h"
#include "game/ui/rewards/bubbles/floating_3d_rewarded_money_bubble_ui_element.h"
#include "game/ui/rewards/chests/base_chest_behaviour.h"
#include "game/ui/rewards/keys/rewarded_keys_manager.h"
#include "game/ui/rewards/tools/rewarded_object_activator.h"
#include "game/ui/rewards/tools/rewarded_object_manager.h"
#include "game/ui/rewards/wheel/rewarded_wheel.h"
#include "game/ui/screens/game_panel_ui.h"
#include "tests/support/game/framework_test.h"

namespace zestivo {
namespace {

using testing::ElementsAre;

using ProgressTest = FrameworkTest;

TEST_F(ProgressTest, RewardsAreSavedAtOnceAndSurviveARestart) {
  Boot();
  Game().GainScore(10, FeedbackType::None);
  BaseChestBehaviour::ChestOpened.Raise(300, false, true);
  // A second argument of true sends the amount to the secondary score, as here; false, as above,
  // sends it to the main one.
  BaseChestBehaviour::ChestOpened.Raise(4, true, false);
  Floating3DRewardedMoneyBubbleUIElement::RewardedWatched.Raise(50, false, FeedbackType::None);
  Floating3DRewardedMoneyBubbleUIElement::RewardedWatched.Raise(2, true, FeedbackType::None);
  GameDataManager::OnBoughtItem(100);
  // 10 + 300 + 50 - 100 = 260, and 4 + 2 = 6 for the secondary score.
  EXPECT_EQ(Session().Score, 260);
  EXPECT_EQ(Session().SecondaryScore, 6);

  Game().RestartMiniGame();
  // The restart takes back only the 10 points gained in play; rewards and the purchase were saved
  // at once and stay.
  EXPECT_EQ(Session().Score, 250);
  EXPECT_EQ(Preferences::GetInt("__SECONDARYSCOREKEY__"), 6);
}

TEST_F(ProgressTest, KeysSpinsAndVibrationKeepTheirKeys) {
  Preferences::SetInt("__VIBRATIONKEY__", 5);
  Boot();
  RewardedKeysManager::BubblePopped.Raise();
  wheel_of_fortune::RewardedWheel::OnRewardedWheelSpinned.Raise();
  GamePanelUI::VibrationButtonClicked.Raise();
  EXPECT_EQ(Preferences::GetInt("__REWARDEDKEYKEY__"), 1);
  // This key has no closing underscores, unlike its neighbours. Spelling it like them would lose
  // the saved spins.
  EXPECT_EQ(Preferences::GetInt("__REWARDEDSPINKEY"), 1);
  // The saved 5 counts as on, so one click turns it to 0. The default of -1 tells a stored 0 from
  // a missing key.
  EXPECT_EQ(Preferences::GetInt("__VIBRATIONKEY__", -1), 0);

  RewardedKeysManager::RewardedGameOpening.Raise();
  // Opening the rewarded game uses up the collected key.
  EXPECT_EQ(GameDataManager::KeyCount(), 0);
}

TEST_F(ProgressTest, CompanionsSkipDamagedPiecesAndAreAddedOnce) {
  // Of the four pieces only "1" is a whole number; "x", the empty one and "2y" are dropped. Corgi
  // is appended as 0, which leaves "1,0".
  Preferences::SetString("__COMPANIONTYPEKEY__", "x,1,,2y");
  int added = 0;
  for (int i = 0; i < 2; ++i) CharacterData::AddCompanion(CompanionTypes::Corgi, [&] { ++added; });
  EXPECT_EQ(added, 1);
  EXPECT_EQ(Preferences::GetString("__COMPANIONTYPEKEY__"), "1,0");
  EXPECT_THAT(CharacterData::Companions(), ElementsAre(CompanionTypes::Akita, CompanionTypes::Corgi));
}

TEST_F(ProgressTest, AnItemGoesToTheSlotOfItsKind) {
  CharacterData::SetSlot(BeltSlotTypes::Boxing);
  EXPECT_EQ(Preferences::GetInt("__BELTSLOTTYPEKEY__"), 1);
  EXPECT_FALSE(CharacterData::IsSlotEmpty(typeid(BeltSlotTypes)));
  EXPECT_TRUE(CharacterData::IsSlotEmpty(typeid(HandSlotTypes)));
  // A type that has no slot is a caller's error and throws, whereas an unsuitable item is only
  // logged.
  EXPECT_THROW(CharacterData::IsSlotEmpty(typeid(int)), std::invalid_argument);

  // A companion belongs to no slot, so the callback for a successful change must not run.
  CharacterData::SetSlot(CompanionTypes::Akita, [] { ADD_FAILURE(); });
  EXPECT_TRUE(WasLogged("NotSuitableItem"));
}

TEST_F(ProgressTest, AMissingToolKeyDoesNotLockOwnedTools) {
  constexpr MiniGameTypes kGame = MiniGameTypes::EatingContest;
  Boot();
  EXPECT_EQ(Preferences::GetString("__RODI__"), "True");
  RewardedObjectManager& tools = GameManager::RewardedObjectManager();
  tools.Select(kGame, 1);
  Preferences::Remove("EatingContest_2");

  // The missing entry reads as locked and affects tool 2 alone: tool 0 stays unlocked and tool 1
  // selected.
  EXPECT_EQ(tools.GetItemData(kGame, 2), ItemStatus::Lock);
  EXPECT_EQ(tools.GetItemData(kGame, 0), ItemStatus::Unlock);
  EXPECT_EQ(tools.GetSelectedItem(kGame), 1);

  Node& rack = Scene::AddNode("Rack");
  std::vector<ActivatorRewardedObject> items;
  for (int id = 0; id < 3; ++id) items.push_back({{rack.AddChild("Tool")}});
  auto& activator = rack.Add<RewardedObjectActivator>({items});
  // Asking for the selected tool 1 shows it; asking for the locked tool 2 falls back to tool 0.
  // Exactly one of the three is active each time.
  for (const auto& [asked, shown] : {std::pair{1, 1}, {2, 0}}) {
    activator.CheckItemStatus(kGame, asked);
    for (int id = 0; id < 3; ++id) EXPECT_EQ(rack.Child(id).IsActive(), id == shown);
  }
}

}  // namespace
}  // namespace zestivo
