/*
 * Runs popups, the tutorial hand and the rating request inside the framework's scene and checks
 * when each may appear. Tests set remote values and build the scene first, then complete the
 * configuration or boot, because the interface reads its settings from there. After that they
 * finish levels or let time pass and look at what is open. Popups and the rating loop write into
 * one shared trace, so the order of events is checked along with their number.
 */
#include "engine/core/time.h"
#include "engine/input/pointer_router.h"
#include "engine/platform/preferences.h"
#include "game/framework/interface/android_rate_us.h"
#include "game/framework/interface/easy_tutorial_handler.h"
#include "game/ui/screens/mini_game_description_overlay_ui.h"
#include "game/ui/screens/tutorial_hand_overlay_ui.h"
#include "sdk/core/quorvel_sdk.h"
#include "tests/support/game/framework_test.h"

namespace zestivo {
namespace {

/// Writes a letter for each hook: upper case while its node is active.
class TracedPopup final : public PopupUI {
 public:
  // The trace is held by reference, so that several popups write into the fixture's one string in
  // the order their hooks run.
  TracedPopup(PopupTypes type, std::string& trace) : PopupUI(type), _trace(trace) {}

 private:
  void Note(char letter) { _trace += GetNode().IsActive() ? static_cast<char>(std::toupper(letter)) : letter; }
  void OnInitialize() override { Note('i'); }
  void OnBeforeOpen(const Value&) override { Note('o'); }
  void OnAfterOpen(const Value&) override { Note('o'); }
  void OnBeforeClose() override { Note('c'); }
  void OnAfterClose() override { Note('c'); }

  std::string& _trace;
};

class InterfaceTest : public FrameworkTest {
 protected:
  TracedPopup& AddPopup(PopupTypes type) {
    // The node starts inactive, which makes the initialisation hook write a small letter.
    return GameManager::UIManager().GetNode().AddChild("Popup", {.active = false}).Add<TracedPopup>(type, trace);
  }

  static AndroidRateUs& RateUs() {
    return *GameManager::UIManager().GetOverlayUI<AndroidRateUs>(OverlayTypes::AndroidRateUsOverlayUI);
  }

  static bool IsHandShown() {
    return Scene::Root().FindInTree<TutorialHandOverlayUI>()->GetNode().FindDescendant("Hand")->IsActiveInScene();
  }

  std::string trace;
};

TEST_F(InterfaceTest, OnePopupIsOpenAtATimeAndRepeatedRequestsDoNothing) {
  BuildScene();
  TracedPopup& first = AddPopup(PopupTypes::CompanionPopup);
  AddPopup(PopupTypes::HellBonusRewardedPopup);
  CompleteRemoteConfig();
  UIManager& ui = GameManager::UIManager();

  // The popup has been initialised by now, so this adds no third "i" to the trace.
  first.Initialize();
  ui.ChangeToPopup(PopupTypes::CompanionPopup);
  first.Open();
  ui.ChangeToPopup(PopupTypes::HellBonusRewardedPopup);
  // No popup of this type was added. The request throws and leaves the open popup alone, which is
  // why the first close below still writes "Cc".
  EXPECT_THROW(ui.ChangeToPopup(PopupTypes::HellRewardedOptionPopup), std::out_of_range);
  // The callback runs even when nothing is left to close: the second round adds only its dot.
  for (int i = 0; i < 2; ++i) ui.CloseCurrentPopup([&] { trace += '.'; });
  // In pairs: "ii" for two initialisations, "oO" opens the first popup, "Cc" closes it before "oO"
  // opens the second, and "Cc" closes that. Nodes are therefore active between the two opening
  // hooks and still active before closing.
  EXPECT_EQ(trace, "iioOCcoOCc..");
  EXPECT_EQ(UIManager::ActivePopupType(), std::nullopt);
}

TEST_F(InterfaceTest, TwoElementsMayNotShareAKey) {
  BuildScene();
  AddPopup(PopupTypes::LevelEndPopup);
  // One added popup is enough for the clash, as the built scene already holds an element under
  // this key.
  EXPECT_THROW(GameManager::UIManager().Initialize(), std::logic_error);
}

TEST_F(InterfaceTest, TheHandShowsOnlyInListedGamesAndStaysAwayOnceHidden) {
  remote.Set("TutorialHandGames", "H");
  Boot();
  const auto showHand = [this]() -> EasyTutorialHandler& {
    Node& game = Game().GetNode();
    auto& tutorial = game.Add<EasyTutorialHandler>(
        {{{Game().MiniGameCamera(), HandActionTypes::Drag, game, game, LoopTypes::Normal}}});
    tutorial.ShowTutorial(0, 0.1f);
    // Twice the delay of 0.1 seconds, so a hand that is allowed to show would be up by now.
    RunSeconds(0.2);
    return tutorial;
  };
  // The first level is Fa, whose letter is not in the list; the next one is Hb, which is.
  showHand();
  EXPECT_FALSE(IsHandShown());

  FinishLevel();
  EasyTutorialHandler& tutorial = showHand();
  EXPECT_TRUE(IsHandShown());
  // This request is still waiting out its delay when Finish comes, and neither it nor the restart
  // may bring the hand back.
  tutorial.ShowTutorial(0, 0.1f);
  tutorial.Finish();
  TutorialManager::RestartTutorialHand();
  RunSeconds(0.5);
  EXPECT_FALSE(IsHandShown());
}

TEST_F(InterfaceTest, RateUsAsksOnEveryNthLevelUntilThePlayerRates) {
  remote.Set("ShowRateUsAfterLevel", 2);
  remote.Set("RateUsShowInEachXCall", 2);
  Boot();
  for (int level = 1; level <= 6; ++level) {
    FinishLevel();
    RunFrames(2);
    trace += RateUs().IsOpen() ? '?' : '-';
    // The first question, after level 2, is declined, and the next one is accepted.
    if (RateUs().IsOpen()) level == 2 ? RateUs().OnNoThanksClicked() : RateUs().OnRateUsClicked();
  }
  EXPECT_EQ(trace, "-?-?--");
  EXPECT_TRUE(sdk::QuorvelSDK::IsEventEmitted(sdk::events::kRateRequested));
  // The three attempts fit levels 2, 3 and 4: level 3 counts without asking, and rating at level 4
  // ends the counting.
  EXPECT_EQ(Preferences::GetInt("__RATEUSANDROIDATTEMPTCOUNT__"), 3);
}

TEST_F(InterfaceTest, RateUsCanBeDismissedOverAnOffer) {
  remote.Set("ShowRateUsAfterLevel", 1);
  SetOrder("Fa 1Jb");
  Boot();
  FinishLevel();
  RunFrames(2);
  // The offer holds game time still, so the rating window has to close without relying on scaled
  // time.
  ASSERT_EQ(Time::Scale(), 0);
  RateUs().OnNoThanksClicked();
  // Closing takes a while, so the window is still open right after the click.
  EXPECT_TRUE(RateUs().IsOpen());
  RunUntil([] { return !RateUs().IsOpen(); });
}

TEST_F(InterfaceTest, RateUsWaitsUntilTheNextLevelsDescriptionHasGoneAndNoFingerIsDown) {
  remote.Set("ShowRateUsAfterLevel", 1);
  remote.Set("GameDescriptions", true);
  Boot();
  FinishLevel();
  // The attempt is counted when the level finishes, before the window is able to open.
  EXPECT_EQ(Preferences::GetInt("__RATEUSANDROIDATTEMPTCOUNT__"), 1);
  RunSeconds(1);
  ASSERT_TRUE(MiniGameDescriptionOverlayUI::IsShowing());
  EXPECT_FALSE(RateUs().IsOpen());

  constexpr Vec2 kFinger{540, 900};
  PointerRouter::Press(0, kFinger);
  RunUntil([] { return !MiniGameDescriptionOverlayUI::IsShowing(); });
  RunSeconds(0.5);
  // The description has gone, but the finger pressed during it still holds the window back.
  EXPECT_FALSE(RateUs().IsOpen());
  PointerRouter::Release(0, kFinger);
  RunFrames(2);
  EXPECT_TRUE(RateUs().IsOpen());
}

}  // namespace
}  // namespace zestivo
