#include "tools/console/debugging/debugging.h"

#include "engine/core/screen.h"
#include "engine/ui/dialog.h"
#include "sdk/core/user_data.h"
#include "tests/support/engine_test.h"
#include "tests/support/temporary_folder.h"

namespace zestivo::console {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class DebuggingTest : public EngineTest {
 protected:
  TemporaryDataFolder folder;
};

TEST_F(DebuggingTest, PagesTheConfigurationFourKeysAtATimeWithoutItsCredentials) {
  const std::vector<std::string> pages = Debugging::ConfigPages();
  ASSERT_EQ(pages.size(), 11u);
  EXPECT_THAT(pages[0],
              StartsWith("STR_MEDIATION_APP_KEY_IOS :\n********\nSTR_MEDIATION_APP_KEY_ANDROID :\n********\n"));
  EXPECT_THAT(pages[3], HasSubstr("INT_INTERSTITIAL_SHOW_GAP :\n30\n"));
  EXPECT_EQ(pages[10],
            "STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS :\n\nSTR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS :\n\n");

  Debugging::ShowConfigValues();
  RunFrames();
  ASSERT_TRUE(Dialog::Top());
  EXPECT_EQ(Dialog::Top()->Title(), "SDK Configuration[1/11]");
  Dialog::Top()->Answer(0);  // Next
  RunFrames(30);
  ASSERT_TRUE(Dialog::Top());
  EXPECT_EQ(Dialog::Top()->Title(), "SDK Configuration[2/11]");
  Dialog::Top()->Answer(1);  // Prev
  RunFrames(30);
  EXPECT_EQ(Dialog::Top()->Title(), "SDK Configuration[1/11]");
  Dialog::Top()->Answer(1);  // Close: the first page has no "Prev"
  RunFrames(30);
  EXPECT_FALSE(Dialog::Top());
}

TEST_F(DebuggingTest, ShowsRevisionsAndTheVersionAsTesterReadThem) {
  EXPECT_EQ(Debugging::GitHeadsText(Table{{"a", "x"}, {"b", "y"}}), "a:\nx:\nb:\ny:");
  EXPECT_THAT(Debugging::AppVersion(), EndsWith(")"));
  EXPECT_THAT(Debugging::AppVersion(), Not(StartsWith("(")));
}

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
          throw;
        }
      },
      std::runtime_error);
}

}  // namespace
}  // namespace zestivo::console
