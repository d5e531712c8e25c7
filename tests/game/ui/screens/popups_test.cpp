/*
 * Plays the game's popups through complete rounds in the real scene: level end, second chance,
 * lost connection, a fade and a particle effect. Tests open them through the game manager or the
 * nodes themselves, let time pass, tap buttons by name, and then check visibility, reported
 * choices and sent analytics. Time scale 0 separates the steps that follow game time from those
 * that do not.
 */
#include "game/ui/framework/transitions.h"
#include "game/ui/screens/inner_popup_particle_handler.h"
#include "game/ui/screens/rewarded_option_popup_ui.h"
#include "tests/game/ui/screens/screens_test.h"

namespace zestivo {
namespace {

class PopupsTest : public ScreensTest {
 protected:
  void SetUp() override {
    // The query reads the field at each call, so a test can still change adIsReady after SetUp.
    sdk::FunctionBinder::Bind(sdk::SDKQuery::Mediation::IS_REWARDED_AD_READY, [this] { return adIsReady; });
    RewardedOptionPopupUI::WatchRewardedButtonClicked.Connect(Scene::Root(), [this] { Record("watch"); });
    RewardedOptionPopupUI::NoThanksClicked.Connect(Scene::Root(), [this] { Record("no thanks"); });
    StartGame();
  }

  // A choice has to be reported while its popup is still shown, so that is checked before it is
  // recorded.
  void Record(std::string choice) {
    EXPECT_TRUE(IsShown("SecondChancePopup"));
    choices.push_back(std::move(choice));
  }

  bool adIsReady = false;
  std::vector<std::string> choices;
};

TEST_F(PopupsTest, ALevelsEndHidesTheMenuCelebratesOnlyAWinAndGoesOnByItself) {
  int level = 1;
  // The level number rises after a loss too: level 1 is won, level 2 is lost, and the text ends at
  // Level 3.
  for (const bool won : {true, false}) {
    Game().FinishMiniGame(won);
    RunSeconds(1);
    EXPECT_EQ(TextOf("ribbon_red"), "Level " + std::to_string(level));
    EXPECT_EQ(IsShown("Won"), won);
    EXPECT_EQ(IsShown("Lost"), !won);
    EXPECT_EQ(IsShown("ConfettiTransition"), won);
    EXPECT_FALSE(IsShown("RestartButton"));

    RunSeconds(2.5);
    EXPECT_EQ(TextOf("LevelText"), "Level " + std::to_string(++level));
    EXPECT_FALSE(UIManager::ActivePopupType());
    EXPECT_TRUE(IsShown("RestartButton"));
  }
}

TEST_F(PopupsTest, StoppedTimeHoldsTheNextLevelBackButNotTheClosingOverAnOffer) {
  Game().FinishMiniGame(true);
  RunSeconds(0.6);
  // The level has been over for 0.6 seconds of game time. The 5 seconds run at scale 0 must add
  // nothing to that.
  Time::SetScale(0);
  RunSeconds(5);
  EXPECT_EQ(TextOf("LevelText"), "Level 1");
  EXPECT_FALSE(IsShown("ConfettiTransition"));

  Time::SetScale(1);
  // Brings game time since the end to 0.6 + 1.1 = 1.7 seconds, enough for the next level to load.
  RunSeconds(1.1);
  ASSERT_EQ(TextOf("LevelText"), "Level 2");
  // With the flag set, the popup still closes at scale 0, but the restart button stays hidden.
  Game().IsRewardedScreenActive = true;
  Time::SetScale(0);
  RunSeconds(0.5);
  EXPECT_FALSE(IsShown("LevelEndPopup"));
  EXPECT_FALSE(IsShown("RestartButton"));
}

TEST_F(PopupsTest, WithoutAnAdTheSecondChanceReportsOnePressAndRunsOut) {
  Game().OpenRewardedPopup();
  // A tap 0.3 seconds after opening is too early and counts for nothing; at 0.6 seconds it is
  // accepted.
  RunSeconds(0.3);
  Tap("RetryButton");
  EXPECT_EQ(CountSent("UI_Button_SecondChance"), 0);

  RunSeconds(0.3);
  for (int i = 0; i < 3; ++i) Tap("RetryButton");
  ASSERT_EQ(CountSent("UI_Button_SecondChance"), 1);
  EXPECT_EQ(analytics.back().parameters, (Table{{"LevelIndex", 1}, {"LevelTag", "Fa"}}));
  EXPECT_EQ(TextOf("FeedbackLine"), "No video available!");
  EXPECT_THAT(choices, testing::IsEmpty());

  RunSeconds(6);
  EXPECT_THAT(choices, testing::ElementsAre("no thanks"));
  EXPECT_EQ(Named("SecondChancePopup").ChildCount(), 0);
}

TEST_F(PopupsTest, EachSecondChanceReportsExactlyOneChoice) {
  adIsReady = true;
  for (const char* button : {"RetryButton", "NoThanksButton", "RetryButton"}) {
    Game().OpenRewardedPopup();
    RunSeconds(1);
    Tap(button);
    // Long enough for an unanswered offer to run out, so a countdown that outlived the tap would
    // add a second choice.
    RunSeconds(6);
  }
  EXPECT_THAT(choices, testing::ElementsAre("watch", "no thanks", "watch"));
  EXPECT_EQ(CountSent("UI_Button_SecondChance"), 2);
}

TEST_F(PopupsTest, TheNoConnectionPopupSurvivesClosingWhileItScalesIn) {
  BaseUI& popup = Named("NoConnectionPopup").Get<BaseUI>();
  const Node& card = *popup.GetNode().FindDescendant("Card");
  Time::SetScale(0);
  popup.Open();
  RunSeconds(0.1);
  // Closes 0.1 seconds into the scaling in. The card must end at zero, not be carried on to full
  // size by the opening animation.
  popup.Close();
  RunSeconds(0.5);
  EXPECT_EQ(card.LocalScale(), kZero);

  popup.Open();
  RunSeconds(0.5);
  EXPECT_EQ(card.LocalScale(), kOne);
  EXPECT_EQ(CountSent("NoConnectionPopUp_Open"), 2);
  EXPECT_EQ(CountSent("NoConnectionPopUp_Close"), 1);
}

TEST_F(PopupsTest, AFadeThatIsDismissedEarlyNeverReportsItsImageShown) {
  auto& fade = Named("FadeTransition").Get<AlphaTweenTransitionUI>();
  int shown = 0;
  fade.ImageShown.Connect(fade, [&shown] { ++shown; });
  // The first pass dismisses the fade before its image is fully shown, the second after, so two
  // passes add up to one report.
  for (const double seconds : {0.1, 0.4}) {
    GameManager::UIManager().ShowTransition(TransitionParticleTypes::AlphaTransition);
    RunSeconds(seconds);
    fade.CloseYourself();
    RunSeconds(0.4);
    EXPECT_FALSE(fade.IsOpen());
  }
  EXPECT_EQ(shown, 1);
}

TEST_F(PopupsTest, AnEffectLeavesItsPopupWithoutMoving) {
  Node& popup = AddWidget(Named("Popups"), "Popup", {.position = {50, 80}, .size = {400, 400}, .active = false});
  Node& effect = AddWidget(popup, "Effect", {.anchor = Anchor::kTop});
  effect.Add<InnerPopupParticleHandler>(popup);
  const Vec2 before = ScreenPosition(effect);

  popup.SetActive(true);
  popup.SetActive(false);
  // Active while its popup is not, the effect can no longer be a child of it.
  EXPECT_TRUE(effect.IsActiveInScene());
  EXPECT_THAT(ScreenPosition(effect), IsNear(before, 0.01f));
}

}  // namespace
}  // namespace zestivo
