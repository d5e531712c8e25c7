/*
 * Steps time through two kinds of hint, the hand that shows a drag and the text that describes a
 * game, and checks their place, pose and visibility at chosen moments. The hand is set going by
 * Drag and then followed by ExpectHandAfter, whose waits add up from one call to the next.
 */
#include "game/ui/screens/mini_game_description_overlay_ui.h"
#include "game/ui/screens/tutorial_hand_overlay_ui.h"
#include "tests/game/ui/screens/screens_test.h"

namespace zestivo {
namespace {

class HintsTest : public ScreensTest {
 protected:
  static constexpr Vec3 kFrom{-1, -1, 10};
  static constexpr Vec3 kTo{1, 2, 10};

  static TutorialHandOverlayUI& Overlay() { return Named("TutorialHandOverlay").Get<TutorialHandOverlayUI>(); }
  static void Drag(LoopTypes loop) {
    Overlay().DoHandMovement({Game().MiniGameCamera(), HandActionTypes::Drag, kFrom, kTo, loop, 0.5f});
  }

  void ExpectHandAfter(double seconds, Vec3 world, const char* pose) {
    RunSeconds(seconds);
    const Vec2 expected = Game().MiniGameCamera().WorldToScreen(world);
    EXPECT_THAT(ScreenPosition(Named("Hand")), IsNear(expected, 0.1f)) << "at " << Time::Now();
    EXPECT_EQ(Named("Hand").Get<Animator>().CurrentState(), pose) << "at " << Time::Now();
  }
};

TEST_F(HintsTest, ADragPausesAtBothEndsAndRepeatsAsItsLoopSays) {
  StartGame();
  for (const LoopTypes loop : {LoopTypes::Normal, LoopTypes::PingPong}) {
    // The four checks fall 0.9, 2, 3 and 4.5 seconds after the drag begins. At 3 a normal loop is
    // back at the start, while a ping-pong one is still at the far end.
    Drag(loop);
    ExpectHandAfter(0.9, kFrom, "Drag");
    ExpectHandAfter(1.1, kTo, "DragEnd");
    ExpectHandAfter(1, loop == LoopTypes::Normal ? kFrom : kTo, "Drag");
    ExpectHandAfter(1.5, loop == LoopTypes::Normal ? kTo : kFrom, "DragEnd");
  }
  Drag(LoopTypes::None);
  // Without a loop the hand has arrived by 0.6 seconds, when a looping one has yet to leave, and
  // it keeps the Drag pose.
  ExpectHandAfter(0.6, kTo, "Drag");
  ExpectHandAfter(2, kTo, "Drag");
}

TEST_F(HintsTest, TheHandStandsStillWithGameTimeAndStepsAsideForTheChestRoom) {
  StartGame();
  Drag(LoopTypes::Normal);
  RunFrames();
  Time::SetScale(0);
  ExpectHandAfter(2, kFrom, "Drag");

  const Image& glove = Named("hand").Get<Image>();
  RewardedKeysManager::RewardedGameOpening.Raise();
  EXPECT_FALSE(glove.IsLive());
  RewardedKeysManager::RewardedGameClosed.Raise();
  EXPECT_TRUE(glove.IsLive());
}

TEST_F(HintsTest, ADescriptionRestartsOnlyUntilItHasFadedAway) {
  GameConfig::SetDescriptionStatus(true);
  StartGame();
  EXPECT_EQ(TextOf("Description"), GameConfig::GetMiniGameDescription("F"));
  MiniGameDescriptionOverlayUI::RestartDescription();
  RunSeconds(4);
  EXPECT_TRUE(IsShown("Description"));

  // By now 6 seconds have passed since the restart and the text has faded, so a further restart
  // must not bring it back.
  RunSeconds(2);
  MiniGameDescriptionOverlayUI::RestartDescription();
  RunSeconds(1);
  EXPECT_FALSE(IsShown("Description"));
}

TEST_F(HintsTest, NoDescriptionShowsWhileTheyAreSwitchedOff) {
  StartGame();
  MiniGameDescriptionOverlayUI::RestartDescription();
  EXPECT_FALSE(IsShown("DescriptionOverlay"));
}

}  // namespace
}  // namespace zestivo
