/*
 * Checks how level names, level orders and remote values are read into GameConfig, whose settings
 * are static. Bad remote values leave a setting as it was while good ones beside them apply; a
 * level order is taken whole or refused whole.
 */
#include "engine/core/json.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "game/framework/config/game_config.h"
#include "game/framework/config/rc_client_setup.h"
#include "tests/support/game/framework_test.h"

namespace zestivo {
namespace {

using enum LevelIDs;
using testing::ElementsAre;
using testing::Pair;

using ConfigTest = FrameworkTest;

TEST_F(ConfigTest, LevelNamesAndValuesAgree) {
  // A value is 100 times the number of the game plus that of the level, both from 0. Game names
  // run on from Z to AA: ADz is 29 * 100 + 25 = 2925.
  for (const auto& [name, value] : {std::pair{"Aa", 0}, {"Az", 25}, {"Za", 2500}, {"AAa", 2600}, {"ADz", 2925}}) {
    EXPECT_EQ(ParseLevelId(name), LevelIDs{value});
    EXPECT_EQ(NameOf(LevelIDs{value}), name);
  }
  EXPECT_EQ(LevelIdOf(MiniGameTypes::HotWings, 1), AAb);
  EXPECT_EQ(GameConfig::GetMiniGameDescription("AA"), "Sauce The Chickens!");
  EXPECT_THROW(GameConfig::GetMiniGameDescription("AD"), std::out_of_range);
}

TEST_F(ConfigTest, BuiltInOrderPutsOffersBeforeGamesWithTools) {
  const std::vector<LevelIDs> levels = GameConfig::LevelOrder();
  std::vector<std::pair<int, LevelIDs>> offers;
  for (int i = 0; i < std::ssize(levels); ++i) {
    // In the built-in order 0 stands for no offer, where a parsed order has -1.
    if (GameConfig::FrontMicroGameOrder().at(i) != 0) offers.emplace_back(i, levels[i]);
  }
  EXPECT_EQ(levels.size(), 59);
  EXPECT_THAT(offers, ElementsAre(Pair(3, Jb), Pair(5, Ca), Pair(9, Bb), Pair(17, Cb), Pair(32, Ja), Pair(37, Ca),
                                  Pair(42, Sa)));
}

TEST_F(ConfigTest, ParsesAnOrderWholeOrNotAtAll) {
  // The digits before a name go to the front order and those after it to the end order, with -1
  // for none. The x after the 3 is ignored, and a number too large for an int counts as none.
  GameConfig::LevelOrderParser(R"("Fa","Zz9","12ABc3x","99999999999Ca")");
  EXPECT_THAT(GameConfig::FrontMicroGameOrder(), ElementsAre(-1, -1, 12, -1));
  EXPECT_THAT(GameConfig::EndMicroGameOrder(), ElementsAre(-1, 9, 3, -1));

  // A game past AD, an empty entry, a number alone, a lower-case game and a trailing blank. The
  // first three follow a good Ha, which must not get through either.
  for (const char* faulty : {R"("Ha","AEa")", R"("Ha","")", R"("Ha","12")", R"("fa")", R"("Ha ")"}) {
    logLines.clear();
    GameConfig::LevelOrderParser(faulty);
    EXPECT_TRUE(WasLogged("Remote LevelIDs are mismatched!")) << faulty;
    EXPECT_THAT(GameConfig::LevelOrder(), ElementsAre(Fa, Zz, ABc, Ca)) << faulty;
  }
}

TEST_F(ConfigTest, RemoteKeysApplyOneByOne) {
  remote = {{"MGConfigs", R"("HotWings|a_1_x:b","Nothing|a_1","BlendGame|c_2:c_3")"},
            {"LevelOrder", "nonsense"},
            {"KeyUsingGames", R"("C","AA")"},
            {"RateUsShowInEachXCall", 0},
            {"ShowRateUsAfterLevel", -5},
            {"RLCGAFReward", std::nanf("")},
            {"IsNoConnectionPopupActive", false}};
  RCClientSetup::ApplySettingsOnApplicationStart();

  // Entries split at _ into key and value, and a third part is dropped. The b has no value and is
  // logged, yet a_1 beside it stays; of the two c entries the later wins.
  EXPECT_THAT(*GameConfig::GetMiniGameConfig(MiniGameTypes::HotWings), ElementsAre(Pair("a", "1")));
  EXPECT_THAT(*GameConfig::GetMiniGameConfig(MiniGameTypes::BlendGame), ElementsAre(Pair("c", "3")));
  EXPECT_TRUE(WasLogged(R"(Remote Config Parse Error in "HotWings|a_1_x:b")"));
  EXPECT_TRUE(WasLogged(R"(Remote Config Parse Error in "Nothing|a_1")"));
  EXPECT_TRUE(GameConfig::CanGameShowCollectableKeys("AA"));
  EXPECT_FALSE(GameConfig::CanGameShowCollectableKeys("A"));
  EXPECT_EQ(GameConfig::RateUsShowInEachXCall, 0);
  // The negative value and the NaN are refused and 8 stays, while the 0 above is accepted.
  EXPECT_EQ(GameConfig::ShowRateUsAfterLevel, 8);
  EXPECT_EQ(GameConfig::GetCurrentRequiredLevelCompleteAmountForReward(3), 8);
  EXPECT_FALSE(GameConfig::IsNoConnectionPopupActive);
}

TEST_F(ConfigTest, ShippedFileAppliesCleanlyAndPlaysOffline) {
  remote = ParseJson(ReadFile(Paths::Config("remote_config.json")).value()).As<Table>();
  RCClientSetup::ApplySettingsOnApplicationStart();

  EXPECT_FALSE(WasLogged("mismatched"));
  EXPECT_EQ(GameConfig::LevelOrder().front(), Fa);
  EXPECT_THAT(GameConfig::FrontMicroGameOrder(), testing::IsSupersetOf({1, 2}));
  EXPECT_FALSE(GameConfig::IsNoConnectionPopupActive);
}

}  // namespace
}  // namespace zestivo
