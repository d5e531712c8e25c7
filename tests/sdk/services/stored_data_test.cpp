/*
 * Feeds the kit damaged or extreme saved values and odd country answers, and checks that they
 * neither stop it nor spread into what it saves. Store writes the player's data before Start reads
 * it, and Http::AnswerWith has to be set before Start too, because the country is looked up during
 * start-up. Results are read back through UserData, or from the file itself after a forced save.
 */
#include "engine/platform/http.h"
#include "sdk/core/text_encoding.h"
#include "sdk/core/user_data.h"
#include "sdk/services/attribution/lifetime_value.h"
#include "tests/sdk/services/kit_test.h"

namespace zestivo::sdk {
namespace {

using testing::Each;
using testing::SizeIs;

/// Every key of the player's data that the kit reads.
constexpr const char* kStoredKeys[] = {
    "USER_CONSENT",
    "USER_APP_WISE_UID",
    "SDK_USER_SESSION_COUNT",
    "QV_ConfigApplied",
    "QV_UID",
    "QV_estLTV_ALL",
    "QV_estLTV_INT",
    "QV_estLTV_RV",
    "QV_estLTV_Banner",
    "_lastSentEstLTV",
    "QV_count_INT",
    "QV_count_RV",
    "QV_count_Banner",
    "QV_ConfigInCache",
    "IPLocation_UserLocation",
    "USER_TESTING_GROUP",
    "QV_CGI",
    "USER_MED_TEST_SUITE_STATUS",
    "MediationWorkAround_LastLoadedAdInfo",
};

class UnfitStoredValues : public KitTest, public testing::WithParamInterface<const char*> {};

// Every key gets the same unfit value, though Start then overwrites the consent. The ads that
// follow make the kit read the totals and save them again.
TEST_P(UnfitStoredValues, ReadAsDefaultsAndAreHealedByTheNextSave) {
  Table stored;
  for (const char* key : kStoredKeys) stored.Set(key, ParseJson(GetParam()));
  Store(stored);
  Start();
  WatchRewardedAd("Chest");
  QuorvelSDK::ShowInterstitialAdGapless();
  RunSeconds(3);

  EXPECT_THAT(Names("AD_REW_START"), SizeIs(1));
  EXPECT_TRUE(WasLogged("unfit 'QV_estLTV_RV'"));
  // The unfit total counts as 0, so one rewarded ad worth 0.009 leaves exactly 0.009 in its place.
  EXPECT_EQ(UserData::Load<double>("QV_estLTV_RV"), 0.009);
  // The default of -1 tells a missing or unfit value from a real 0. The counter was rewritten as
  // on a first run.
  EXPECT_EQ(UserData::Load("SDK_USER_SESSION_COUNT", -1), 0);
}

// Null, text, a list and an object. JSON text is no valid test name, so the index is used.
INSTANTIATE_TEST_SUITE_P(Kinds, UnfitStoredValues, testing::Values("null", R"("hot")", "[1]", R"({"a":1})"),
                         [](const auto& instance) { return std::to_string(instance.index); });

using StoredData = KitTest;

TEST_F(StoredData, ASumThatWouldOverflowIsNeverWritten) {
  // Each part fits a double, but their sum of 2e308 is past the largest one, about 1.8e308, and
  // becomes infinite. The stored total of 1.0 must then stay as it is.
  Store({{"QV_estLTV_INT", 1e308}, {"QV_estLTV_RV", 1e308}, {"QV_estLTV_ALL", 1.0}});
  Start();
  WatchRewardedAd("Chest");
  RunSeconds(1);
  // Brings the file up to date, since the check below reads it directly. JSON has no number for
  // infinity, hence the search for null.
  UserData::ForceSyncSaveData();

  EXPECT_TRUE(WasLogged("not a number to keep"));
  EXPECT_EQ(UserData::Load<double>("QV_estLTV_ALL"), 1.0);
  EXPECT_EQ(DecodeUtf16(folder.Read("playerData.bin")).find("null"), std::string::npos);
}

TEST_F(StoredData, AHugeRevenueReportsABoundedNumberOfStepsInOneUpdate) {
  Store({{"QV_estLTV_INT", 12'345.0}});
  Start(R"({"ads":{"rewarded":{"revenue":100000}}})");
  // Start already reports steps for the stored 12,345, as no last sent step is stored. They are
  // counted apart because the limit holds for each update.
  const size_t first = Names("QV_conv_est_").size();
  WatchRewardedAd("Chest");
  const std::vector<std::string> names = Names("QV_conv_est_");

  EXPECT_GT(first, 0U);
  EXPECT_LE(first, size_t{LifetimeValue::kMaxStepsPerUpdate});
  // The limit must not cut off the end: 12,345 + 100,000 = 112,345 is still the last step
  // reported, written with f for the decimal point.
  EXPECT_EQ(names.back(), "QV_conv_est_112345f000");
  EXPECT_LE(names.size() - first, size_t{LifetimeValue::kMaxStepsPerUpdate});
  EXPECT_EQ(UserData::Load<double>("_lastSentEstLTV"), 112'345);
}

struct Answer {
  const char* body;
  // The code that the game gets, or NOT-SET where the body is refused.
  const char* served;
};

class CountryAnswers : public KitTest, public testing::WithParamInterface<Answer> {};

// Only a trimmed two-letter code is kept; anything else is a failed lookup, asked again at the next start.
TEST_P(CountryAnswers, KeepOnlyACode) {
  const std::string body = GetParam().body;
  Http::AnswerWith([body](const std::string&) { return HttpResponse{.status = 200, .body = body}; });
  std::string country;
  QuorvelSDK::GetCountry([&](const std::string& code) { country = code; });
  Start(R"({"country":{"address":"https://example.org/"}})");

  // The callback and the saved data must agree, for refused answers too.
  EXPECT_EQ(country, GetParam().served);
  EXPECT_EQ(UserData::Load<std::string>("IPLocation_UserLocation"), GetParam().served);
}

// Line ends and spaces are trimmed and small letters raised, so " de \r\n" gives DE. Length is
// checked after trimming, which leaves "U\n" with one letter and refuses it.
INSTANTIATE_TEST_SUITE_P(Bodies, CountryAnswers,
                         testing::Values(Answer{"TR", "TR"}, Answer{"US\n", "US"}, Answer{" de \r\n", "DE"},
                                         Answer{"none", "NOT-SET"}, Answer{"USA", "NOT-SET"}, Answer{"U\n", "NOT-SET"},
                                         Answer{"", "NOT-SET"}),
                         [](const auto& instance) { return std::to_string(instance.index); });

TEST_F(StoredData, AHugeCountryAnswerIsRefused) {
  // A body of 1,048,576 bytes. It must neither reach the saved file, which stays below 10,000
  // bytes, nor fill the log, where only its beginning is quoted.
  Http::AnswerWith([](const std::string&) { return HttpResponse{.status = 200, .body = std::string(1 << 20, 'U')}; });
  Start(R"({"country":{"address":"https://example.org/"}})");
  UserData::ForceSyncSaveData();

  EXPECT_EQ(QuorvelSDK::GetCountry(), "NOT-SET");
  EXPECT_LT(folder.Read("playerData.bin").size(), 10'000U);
  EXPECT_TRUE(WasLogged(R"(answered no country code: "UUUUUUUUUUUUUUUU"...)"));
}

TEST_F(StoredData, AStoredCountryAnswersAtOnceAndABadOneIsAskedAgain) {
  int requests = 0;
  Http::AnswerWith([&](const std::string&) {
    ++requests;
    return HttpResponse{.status = 200, .body = "FR"};
  });
  // The stored code is not trimmed as an answer would be. The line end makes it unfit, and one
  // request replaces it.
  Store({{"IPLocation_UserLocation", "US\n"}});
  Start(R"({"country":{"address":"https://example.org/"}})");
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(QuorvelSDK::GetCountry(), "FR");

  std::string country;
  QuorvelSDK::GetCountry([&](const std::string& code) { country = code; });
  // No frame has run since the call, so a known country is handed to the callback at once.
  EXPECT_EQ(country, "FR");
}

}  // namespace
}  // namespace zestivo::sdk
