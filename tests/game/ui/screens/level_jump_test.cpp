/*
 * Boots the real game and works its level-jump and resource panels through taps and typing. BootAt
 * saves a level, boots and switches the panels on through the console row; SetLevel or a button
 * then asks for a jump, and WaitForLevel runs time until the new game plays. Listeners note which
 * levels were opened and how sessions ended. Typed level numbers start at 1, while indices and
 * saved progress start at 0. The last test boots nothing and builds a small canvas of its own.
 */
#include "app/start_up.h"
#include "engine/input/pointer_router.h"
#include "engine/platform/preferences.h"
#include "engine/ui/ui.h"
#include "game/framework/progress/game_data_manager.h"
#include "game/ui/screens/level_end_popup_ui.h"
#include "game/ui/screens/resource_help.h"
#include "tests/support/game/framework_test.h"
#include "tools/console/commands/command_table.h"

namespace zestivo {
namespace {

using LevelList = std::vector<std::string>;

/// The real scene and interface, with the panels switched by the row that the program puts in the console.
class LevelJumpTest : public FrameworkTest {
 protected:
  LevelJumpTest() {
    // Connected before Boot, so that nothing from the first level on is missed. The first item of
    // the result says whether the level was won.
    LevelManager::LevelSessionCompleted.Connect(
        Scene::Root(), [this](const Value& result) { wins.push_back(result.As<List>()[0].As<bool>()); });
    GameManager::OnOpenLevel.Connect(Scene::Root(), [this](int index) { jumps.push_back(index); });
  }

  /// Boots and waits for the loading screen to go.
  void BootAndWait() {
    Boot();
    RunSeconds(2);
  }
  /// Boots at that saved level with the panels shown.
  void BootAt(int savedLevel) {
    // Written before booting, which is when the game picks its level.
    Preferences::SetInt("__FISHLEVELSAVEKEY__", savedLevel);
    BootAndWait();
    ShowPanels(true);
  }

  /// The console's rows, as the program's start-up lists them.
  static console::CommandGroups ConsoleRows() {
    // Runs just the one start-up hook that lists the commands, so the rows can be read with no
    // game booted.
    for (const LoadHook& hook : StartUpList({})) {
      if (std::string_view(hook.name) == "Console commands") hook.run();
    }
    return console::GatherBindingInfo(console::CommandTable::Modules());
  }
  static console::PropertyBinding Switch() {
    // Relies on the switch being the first row of the last group; std::get throws if that row is
    // not a property.
    return std::get<console::PropertyBinding>(ConsoleRows().back().second.at(0).binding);
  }
  void ShowPanels(bool shown) {
    Switch().set(Value(shown));
    RunSeconds(0.5);
  }

  static Node& Named(std::string_view name) { return *Scene::Root().FindDescendant(name); }
  static bool IsShown(std::string_view name) { return Named(name).IsActiveInScene(); }
  static TextField& Field(std::string_view name) { return Named(name).Get<TextField>(); }

  void Tap(std::string_view name) { TapMiddleOf(Named(name)); }
  void TypeInto(std::string_view field, const std::string& text) {
    // The tap gives the field the focus, so that the typed text goes there.
    Tap(field);
    PointerRouter::Type(text);
    RunFrames();
  }
  void SetLevel(const std::string& typed) {
    TypeInto("LevelInput", typed);
    Tap("SetLevelButton");
  }
  void WaitForLevel(int index) {
    // The index is not enough, because the buttons do nothing until a game is being played.
    RunUntil([index] { return Session().CurrentLevelIndex == index && Game().IsPlaying; });
  }

  std::vector<bool> wins;
  std::vector<int> jumps;
};

TEST_F(LevelJumpTest, TheConsolesLastRowShowsAndHidesThePanelsActingOnlyOnAChange) {
  const console::CommandGroups rows = ConsoleRows();
  ASSERT_EQ(rows.back().first, "LIVE OPS");
  ASSERT_EQ(rows.back().second.size(), 1u);
  EXPECT_EQ(rows.back().second[0].label, "Show Level Jump Buttons");

  BootAndWait();
  EXPECT_FALSE(IsShown("LevelJump"));
  EXPECT_FALSE(IsShown("Resources"));
  EXPECT_EQ(Switch().get(), Value(false));

  ShowPanels(true);
  ShowPanels(true);
  EXPECT_TRUE(IsShown("LevelJump"));
  EXPECT_TRUE(IsShown("Resources"));
  EXPECT_EQ(Switch().get(), Value(true));
  // A second "on" must not wire the buttons twice: one tap, one jump.
  SetLevel("2");
  EXPECT_THAT(jumps, testing::ElementsAre(1));
  WaitForLevel(1);

  ShowPanels(false);
  EXPECT_FALSE(IsShown("LevelJump"));
  EXPECT_FALSE(IsShown("Resources"));
  // Hiding also unhooks the buttons, so that showing them again starts from no listeners.
  for (const char* button :
       {"SetLevelButton", "NextLevelButton", "LastLevelButton", "GetCoinButton", "GetStarButton"}) {
    EXPECT_FALSE(Named(button).Get<Button>().Clicked.HasListeners()) << button;
  }
  Tap("NextLevelButton");
  EXPECT_TRUE(Game().IsPlaying);
}

// From the third round of a list of three, where the saved level must not fall back to the first round.
TEST_F(LevelJumpTest, TypingANumberAndSettingJumpsToThatLevelAndKeepsTheProgress) {
  BootAt(7);
  SetLevel("12");
  // The typed 12 is index 11, or 3 * 3 + 2: the third entry of the list in its fourth round.
  // Progress must keep 11 and not be cut to 2.
  WaitForLevel(11);
  EXPECT_EQ(Session().CurrentLevelID, LevelIDs::Fc);
  EXPECT_EQ(GameDataManager::CurrentLevel(), 11);
  // The jump closes the level being played as a win.
  EXPECT_THAT(wins, testing::ElementsAre(true));
  EXPECT_EQ(Field("LevelInput").Text(), "12");
}

TEST_F(LevelJumpTest, AnythingButALevelNumberJumpsNowhere) {
  BootAt(4);
  // Refers to the game running now, so the check below fails if that game was replaced, even by
  // one at the same level.
  const Ref playing = Game();
  // Nothing, a lone sign, what does not fit in 32 bits, what progress cannot hold, and numbers below the first level.
  for (const char* typed : {"", "-", "99999999999", "2147483647", "1000000002", "0", "-2147483648"}) {
    SCOPED_TRACE(typed);
    // Clears the last case, so that the field holds just what is typed next.
    Field("LevelInput").SetText("");
    SetLevel(typed);
    RunSeconds(1);
    EXPECT_TRUE(playing && playing->IsPlaying);
    EXPECT_EQ(Session().CurrentLevelIndex, 4);
  }
  EXPECT_EQ(GameDataManager::CurrentLevel(), 4);
  EXPECT_TRUE(wins.empty());
  EXPECT_TRUE(WasLogged("Level couldn't be found!"));
  EXPECT_TRUE(TakeExceptions().empty());
}

TEST_F(LevelJumpTest, TheLastLevelButtonGoesBackOneButNotFromTheFirst) {
  BootAt(0);
  Tap("LastLevelButton");
  RunSeconds(1);
  EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("Level couldn't be found!")));
  EXPECT_EQ(Session().CurrentLevelIndex, 0);
  EXPECT_TRUE(wins.empty());

  // Two wins lead from index 0 to 2, so going back one gives 1, and progress goes back with it.
  FinishLevel();
  FinishLevel();
  RunSeconds(1);
  Tap("LastLevelButton");
  WaitForLevel(1);
  EXPECT_EQ(GameDataManager::CurrentLevel(), 1);
}

TEST_F(LevelJumpTest, NextLevelWinsTheLevelAndDoesNothingBetweenLevels) {
  int popups = 0;
  LevelEndPopupUI::OnLevelEndPopUpOpen.Connect(Scene::Root(), [&] { ++popups; });
  BootAt(0);
  // This tap alone decides the outcome: one win, one popup and index 1. Acting on the second tap
  // or on the typed 3 would give another win or index 2.
  Tap("NextLevelButton");
  // The won game plays on for a moment, and the buttons can still be reached.
  Tap("NextLevelButton");
  SetLevel("3");
  RunUntil([&] { return popups == 1; });
  // Under the popup no finger reaches the button; nothing must break if a click did.
  Named("NextLevelButton").Get<Button>().Clicked.Raise();
  WaitForLevel(1);
  EXPECT_THAT(wins, testing::ElementsAre(true));
  EXPECT_EQ(GameDataManager::CurrentLevel(), 1);
}

/// Notes what the buttons grant.
class NotingResources final : public ResourceHelp {
 public:
  using ResourceHelp::ResourceHelp;
  std::vector<std::string> granted;

 private:
  // The amount arrives here after the base class has dealt with the field, so an entry that it
  // rejects leaves no note.
  void OnGetCoin(int amount) override { granted.push_back(fmt::format("{} coins", amount)); }
  void OnGetStar(int amount) override { granted.push_back(fmt::format("{} stars", amount)); }
};

TEST_F(LevelJumpTest, AResourceButtonGrantsOnlyANumberAndEmptiesItsFieldEitherWay) {
  Node& canvas = AddCanvas(Scene::Root(), "Canvas");
  const auto addRow = [&](const char* field, const char* button, float y) -> std::pair<TextField&, Button&> {
    return {AddTextField(canvas, field, {.position = {-150, y}, .size = {300, 100}}, {.kind = TextKind::Integer}),
            AddButton(canvas, button, {.position = {150, y}, .size = {200, 100}})};
  };
  auto [coinField, coinButton] = addRow("CoinInput", "GetCoinButton", 200);
  auto [starField, starButton] = addRow("StarInput", "GetStarButton", -200);
  auto& resources = canvas.Add<NotingResources>(ResourceHelp::Settings{.ButtonContainer = canvas,
                                                                       .BtnGetCoin = coinButton,
                                                                       .BtnGetStar = starButton,
                                                                       .InputCoinAmount = coinField,
                                                                       .InputStarAmount = starField});
  resources.Init();
  RunFrames();

  // A sign alone, a number beyond 32 bits and an empty field grant nothing, whereas -3 is a number
  // and is passed on as it is.
  const std::pair<const char*, const char*> typed[] = {
      {"CoinInput", "250"}, {"CoinInput", "-"}, {"StarInput", "99999999999"}, {"StarInput", "-3"}, {"StarInput", ""}};
  for (const auto& [field, text] : typed) {
    TypeInto(field, text);
    // The string_view makes this compare the text; two plain pointers would be compared by
    // address.
    Tap(field == std::string_view("CoinInput") ? "GetCoinButton" : "GetStarButton");
    EXPECT_EQ(Field(field).Text(), "") << text;
  }
  EXPECT_THAT(resources.granted, testing::ElementsAre("250 coins", "-3 stars"));
}

}  // namespace
}  // namespace zestivo
