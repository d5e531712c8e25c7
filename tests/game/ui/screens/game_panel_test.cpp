/*
 * Drives the running game's HUD and reads its labels, icons and buttons back by name. Gains go in
 * through GainScore, and the tests then step time to moments just before and after a counter or a
 * word should change, so the lengths of the waits are part of what is checked.
 */
#include "engine/core/screen.h"
#include "game/framework/progress/game_data_manager.h"
#include "game/ui/rewards/keys/rewarded_keys_manager.h"
#include "tests/game/ui/screens/screens_test.h"

namespace zestivo {
namespace {

class GamePanelTest : public ScreensTest {
 protected:
  void SetUp() override { StartGame(); }
};

TEST_F(GamePanelTest, ASecondGainSettlesTheFirstAndTheCounterIgnoresTheTimeScale) {
  Time::SetScale(0);
  Game().GainScore(10, FeedbackType::None);
  RunSeconds(0.5);
  EXPECT_EQ(TextOf("Amount"), "0");

  // The second gain cuts short the first one's wait, so 10 shows at once, and begins a wait of its
  // own: 15 is not there after 0.8 seconds but is after 0.9.
  Game().GainScore(5, FeedbackType::None);
  EXPECT_EQ(TextOf("Amount"), "10");
  EXPECT_EQ(TextOf("GainedText"), "+5");
  RunSeconds(0.8);
  EXPECT_EQ(TextOf("Amount"), "10");
  RunSeconds(0.1);
  EXPECT_EQ(TextOf("Amount"), "15");
}

TEST_F(GamePanelTest, APenaltyIsAnnouncedButAPurchaseIsOnlyCounted) {
  Game().GainScore(-20, FeedbackType::SmallFeedback);
  GameDataManager::OnBoughtItem(7);
  RunSeconds(1);
  EXPECT_EQ(TextOf("LostText"), "-20");
  EXPECT_EQ(TextOf("Amount"), "-27");
}

TEST_F(GamePanelTest, ForfeitedMoneyDoesNotComeBackAfterARestart) {
  Game().GainScore(40, FeedbackType::None);
  // The restart comes while the 40 is still waiting to be counted, and the 2 seconds outlast that
  // wait.
  Tap("RestartButton");
  RunSeconds(2);
  EXPECT_EQ(TextOf("Amount"), "0");
}

TEST_F(GamePanelTest, PraiseWaitsIgnoresARepeatWhilePlayingAndGivesWayToPity) {
  Game().GainScore(1, FeedbackType::LargeFeedback);
  RunSeconds(0.6);
  EXPECT_FALSE(IsShown("Praise"));
  RunSeconds(0.7);
  EXPECT_TRUE(IsShown("Praise"));
  Game().GainScore(1, FeedbackType::LargeFeedback);
  // Had the second gain restarted the praise, it would be visible now, as it is 0.8 seconds after
  // the third gain below.
  RunSeconds(0.9);
  EXPECT_FALSE(IsShown("Praise"));

  Game().GainScore(1, FeedbackType::SmallAndLargeFeedback);
  RunSeconds(0.8);
  EXPECT_TRUE(IsShown("Praise"));
  Game().GainScore(-1, FeedbackType::LargeFeedback);
  // Pity is up within 0.4 seconds, sooner than praise, which was still hidden at 0.6.
  RunSeconds(0.4);
  EXPECT_FALSE(IsShown("Praise"));
  EXPECT_TRUE(IsShown("Pity"));
}

TEST_F(GamePanelTest, EachVibrationSwitchShowsTheOthersToggle) {
  const auto expectBothShow = [](bool enabled) {
    EXPECT_EQ(GameDataManager::IsVibrateEnabled(), enabled);
    EXPECT_EQ(Named("VibrationToggle").FindInTree<Slider>()->Value(), enabled ? 1 : 0);
    for (const char* owner : {"VibrateButton", "Settings"}) {
      EXPECT_EQ(Named(owner).FindDescendant("vibration_on")->IsActive(), enabled) << owner;
      EXPECT_EQ(Named(owner).FindDescendant("vibration_off")->IsActive(), !enabled) << owner;
    }
  };
  Tap("VibrateButton");
  expectBothShow(false);

  Tap("SettingsButton");
  RunSeconds(0.5);
  Tap("VibrationToggle");
  expectBothShow(true);

  Tap("CloseSettingsButton");
  RunSeconds(0.5);
  EXPECT_FALSE(IsShown("VibrationToggle"));
}

TEST_F(GamePanelTest, TheChestRoomLeavesTheRestartButtonAsItFoundIt) {
  for (const bool shown : {true, false}) {
    // Nothing here undoes this event, so the pass with the button hidden has to come last.
    if (!shown) MiniGameSystemManager::MiniGameStartedWithHideRestartOption.Raise();
    RewardedKeysManager::RewardedGameOpened.Raise();
    EXPECT_FALSE(IsShown("RestartButton"));
    RewardedKeysManager::RewardedGameClosed.Raise();
    EXPECT_EQ(IsShown("RestartButton"), shown);
  }
}

TEST_F(GamePanelTest, ButtonsCanBeReachedAndLeaveTheCornerFreeOnEveryScreenShape) {
  for (const int height : {21, 16}) {
    Screen::FitTo(9, height);
    for (const char* name : {"RestartButton", "SettingsButton", "VibrateButton"}) {
      const Rect rect = ScreenRect(Named(name));
      EXPECT_TRUE(Button::FindPressable(name)) << name;
      // Screen y grows upwards. On a screen 1000 high, a button whose left edge is at 40 must have
      // its top below 850.
      EXPECT_TRUE(rect.min.x > 120 || rect.max.y < Screen::Height() - 150) << name;
    }
  }
}

}  // namespace
}  // namespace zestivo
