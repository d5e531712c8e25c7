/*
 * Checks the debugging commands by their visible results: the text they build, the popups and
 * dialog they open, the render scale, a saved flag and a thrown exception. Some tests call a
 * command and read its result directly, while the configuration browser is driven by tapping its
 * buttons and waiting between taps.
 */
#include "tools/console/debugging/debugging.h"

#include "engine/core/screen.h"
#include "engine/ui/dialog.h"
#include "sdk/core/user_data.h"
#include "tests/support/temporary_folder.h"
#include "tests/tools/console/pointer_test.h"
#include "tools/console/popups/in_game_popups.h"

namespace zestivo::console {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class DebuggingTest : public PointerTest {
 protected:
  TemporaryDataFolder folder;
};

// Ten full pages of four keys and a last page of two make 42 keys. Credentials show as asterisks,
// and an empty value leaves a blank line after its key.
TEST_F(DebuggingTest, PagesTheConfigurationFourKeysAtATimeWithoutItsCredentials) {
  const std::vector<std::string> pages = Debugging::ConfigPages();
  ASSERT_EQ(pages.size(), 11u);
  EXPECT_THAT(pages[0],
              StartsWith("STR_MEDIATION_APP_KEY_IOS :\n********\nSTR_MEDIATION_APP_KEY_ANDROID :\n********\n"));
  EXPECT_THAT(pages[3], HasSubstr("INT_INTERSTITIAL_SHOW_GAP :\n30\n"));
  EXPECT_EQ(pages[10],
            "STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS :\n\nSTR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS :\n\n");
}

// A tester pages through the configuration: each page is a popup of its own, and paging leaves only the new one.
TEST_F(DebuggingTest, BrowsesTheConfigurationPageByPage) {
  // Gives the title only when exactly one popup is open and the number of popups otherwise, so a
  // page left open behind the new one fails every title check.
  const auto title = [] {
    const std::vector<InGamePopup*> open = InGamePopups::OpenPopups();
    return open.size() == 1 ? open[0]->Parts()._titleText->Text() : fmt::format("{} popups", open.size());
  };
  const auto turn = [this](std::string_view button) {
    Tap(button);
    RunSeconds(0.5);
  };
  Debugging::ShowConfigValues();
  RunSeconds(0.5);
  EXPECT_EQ(title(), "SDK Configuration[1/11]");
  EXPECT_THAT(PressableCaptions(), ElementsAre("Next", "Close"));
  turn("Next");
  EXPECT_EQ(title(), "SDK Configuration[2/11]");
  EXPECT_THAT(PressableCaptions(), ElementsAre("Next", "Prev", "Close"));
  EXPECT_THAT(InGamePopups::OpenPopups()[0]->Parts()._contentText->Text(),
              StartsWith("STR_MEDIATION_ATT_DESCR_EN :\n"));
  turn("Prev");
  EXPECT_EQ(title(), "SDK Configuration[1/11]");
  // Starts from page 1, so ten turns reach page 11, where "Next" is no longer offered.
  for (int page = 2; page <= 11; ++page) turn("Next");
  EXPECT_EQ(title(), "SDK Configuration[11/11]");
  EXPECT_THAT(PressableCaptions(), ElementsAre("Prev", "Close"));
  turn("Close");
  EXPECT_EQ(title(), "0 popups");
}

TEST_F(DebuggingTest, ShowsRevisionsAndTheVersionAsTesterReadThem) {
  EXPECT_EQ(Debugging::GitHeadsText(Table{{"a", "x"}, {"b", "y"}}), "a:\nx:\nb:\ny:");
  EXPECT_THAT(Debugging::AppVersion(), EndsWith(")"));
  EXPECT_THAT(Debugging::AppVersion(), Not(StartsWith("(")));
}

// One step down followed by two steps up ends at 1.0, so the scale stops there.
TEST_F(DebuggingTest, ScalesTheRenderResolutionWithinWhatTheRendererTakes) {
  Debugging::DecrResolution();
  EXPECT_FLOAT_EQ(Screen::RenderScale(), 0.75f);
  Debugging::IncrResolution();
  Debugging::IncrResolution();
  EXPECT_FLOAT_EQ(Screen::RenderScale(), 1.0f);
}

TEST_F(DebuggingTest, AsksForTheTestSuiteAcrossARestart) {
  Debugging::ShowMediationDebugger();
  RunFrames();
  // The fallback is false, so true can only come from a saved value.
  EXPECT_TRUE(sdk::UserData::Load("USER_MED_TEST_SUITE_STATUS", false));
  ASSERT_TRUE(Dialog::Top());
  EXPECT_EQ(Dialog::Top()->Message(), "Please Re-Open The App");
}

TEST_F(DebuggingTest, TheFakeCrashThrowsItsMessage) {
  EXPECT_THROW(
      {
        try {
          Debugging::FakeCrash();
        } catch (const std::runtime_error& crash) {
          EXPECT_STREQ(crash.what(), "[IGNORE] CRASH REPORT FAKE EXCEPTION");
          // Rethrown after the message check, because EXPECT_THROW must still see the exception
          // leave the block.
          throw;
        }
      },
      std::runtime_error);
}

}  // namespace
}  // namespace zestivo::console
