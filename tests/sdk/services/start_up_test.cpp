/*
 * Starts the kit as a new player, as a returning one and with one service after another failing,
 * and checks that the game can always go on. Stored files and listeners are put in place first,
 * then Launch or Start runs the list, and the outcome is read from the journals, the log and the
 * saved data. Launch is used where the consent state itself matters, since Start always saves
 * consent. The remote configuration tests follow one rule: a completion with false means that the
 * last run's values are in use.
 */
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/platform/paths.h"
#include "engine/ui/dialog.h"
#include "sdk/core/user_data.h"
#include "tests/sdk/services/kit_test.h"

namespace zestivo::sdk {
namespace {

using StartUp = KitTest;

// The tests loop over every journal, so one that is added to the kit has to be listed here to be
// covered.
constexpr const char* kJournals[] = {"event_analytics", "game_stats", "attribution", "crash_reports"};

TEST_F(StartUp, AFirstRunRecordsNothingUntilThePlayerConsents) {
  // Taken before Launch, so a ready event sent too early would be counted as well.
  const int& ready = CountSends(events::kSdkReady);
  Launch();
  // An error is raised before consent, and crash_reports must still be empty at the first loop
  // over the journals.
  Guarded("a test", [] { throw std::runtime_error("broken"); });
  TakeExceptions();
  Tap("Privacy Policy");
  EXPECT_TRUE(WasLogged("privacy_policy.html"));
  // There is no browser here: the player is told so over the consent dialog, which stays.
  ASSERT_TRUE(Dialog::Top());
  EXPECT_THAT(Dialog::Top()->Message(), testing::StartsWith("No browser could open the page"));
  EXPECT_THAT(Dialog::Top()->Message(), testing::EndsWith("privacy_policy.html"));
  Tap("OK");
  ASSERT_TRUE(Dialog::Top());
  EXPECT_EQ(Dialog::Top()->Title(), "Privacy Policy");
  // Dismissing the consent dialog is no answer. Twenty seconds later the game is still suspended
  // and the Continue button can still be pressed.
  Dialog::Top()->Dismiss();
  RunSeconds(20);
  EXPECT_TRUE(Scene::IsSuspended());
  EXPECT_FALSE(QuorvelSDK::IsEventEmitted(events::kTrackingAuthorizationResulted));
  for (const char* journal : kJournals) EXPECT_THAT(Entries("", journal), IsEmpty()) << journal;

  Tap("Continue");
  RunSeconds(2);
  EXPECT_FALSE(Scene::IsSuspended());
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(UserData::Load<bool>("USER_CONSENT"));
  EXPECT_THAT(UserData::Load<std::string>("USER_APP_WISE_UID"), testing::MatchesRegex("[A-Za-z]{64}"));
  // The policy page was opened before consent, when the journals had to be empty, and the event
  // appears now. It is held back until consent and not dropped.
  EXPECT_THAT(Names("CONSENT"), ElementsAre("CONSENT_PP_OPEN", "CONSENT_ACCEPTED"));
  for (const char* journal : kJournals) EXPECT_THAT(Entries("", journal), Not(IsEmpty())) << journal;
}

TEST_F(StartUp, ALaterRunAsksNothingAndKeepsWhatItKnew) {
  // A stored consent of false still counts as answered, for no dialog appears below. The broken ad
  // info must not stop the start either.
  Store({{"USER_CONSENT", false},
         {"SDK_USER_SESSION_COUNT", 4},
         {"IPLocation_UserLocation", "TR"},
         {"QV_ConfigInCache", "Old"},
         {"USER_APP_WISE_UID", "Kept"},
         {"MediationWorkAround_LastLoadedAdInfo", "{broken"}});
  folder.Write("installation.json", R"({"deviceId":"device","advertisingId":"00000000-0000-0000-0000-000000000000"})");
  Launch("{}", R"({"ConfigID":"New"})");
  EXPECT_FALSE(Dialog::Top());
  EXPECT_TRUE(QuorvelSDK::IsEventEmitted(events::kTrackingAuthorizationResulted));

  RunSeconds(1);
  EXPECT_TRUE(QuorvelSDK::IsEventEmitted(events::kSdkReady));
  // The session count goes from the stored 4 to 5. Old is the configuration cached by the earlier
  // run and New the one fetched now. The text stops before the sequence number, which is left
  // open.
  EXPECT_THAT(ToJson(Parameters("ConfigTag")),
              testing::StartsWith(
                  R"({"InCacheConfig":"Old","AppliedConfig":"New","TestGroupId":"NOT_AVAILABLE_IN_EVENT_ANALYTICS",)"
                  R"("CountryCode":"TR","session_num":"5","sequence_id":")"));
  EXPECT_EQ(Parameters("AD_BANNER_START_Mediation").At("med_user_id"), Value("Kept"));
  EXPECT_EQ(UserData::Load<std::string>("QV_UID"), "device");
  EXPECT_EQ(UserData::Load<int>("QV_CGI"), 0);
}

TEST_F(StartUp, NoKeyOrSecretIsWritten) {
  Start();
  WatchRewardedAd("Tag");
  const std::string log = testing::PrintToString(logLines);
  // The keys come from the configuration file itself, so a new key is covered without a change
  // here.
  const Value keys = ParseJson(ReadFile(Paths::Config("service_keys.json")).value());
  for (const auto& [name, key] : keys.As<Table>()) {
    EXPECT_EQ(log.find(key.ToText()), log.npos) << name;
    // These identifiers serve as event names in the attribution journal, so they may appear in
    // journals. They are still not allowed in the log.
    const bool namesAnEvent = name.starts_with("STR_ATTRIBUTION") && name.ends_with("_ID");
    for (const char* journal : kJournals) {
      for (const Table& entry : Entries("", journal))
        EXPECT_TRUE(namesAnEvent || ToJson(entry).find(key.ToText()) == log.npos) << name;
    }
  }
}

TEST_F(StartUp, ASlowFetchCompletesWithTheLastRunsValuesAndThenAgain) {
  folder.Write("active_remote_config.json", R"({"Heat":1})");
  Start(R"({"remoteConfig":{"fetchSeconds":20}})", R"({"Heat":2})");
  // The fetch takes 20 seconds, but the kit does not wait that long. At 1.5 + 10 = 11.5 seconds
  // nothing has completed, and at 12.5 the old value 1 is served with false. At 22.5 the answer is
  // in, and a second completion with true brings the value 2.
  RunSeconds(10);
  EXPECT_THAT(completions, IsEmpty());
  RunSeconds(1);
  EXPECT_THAT(completions, ElementsAre(false));
  EXPECT_EQ(QuorvelSDK::RC_GetInt("Heat", 0), 1);
  RunSeconds(10);
  EXPECT_THAT(completions, ElementsAre(false, true));
  EXPECT_EQ(QuorvelSDK::RC_GetInt("Heat", 0), 2);
  // The fetched values replace the stored ones, so the next run falls back on 2 and no longer on
  // 1.
  EXPECT_EQ(folder.Read("active_remote_config.json"), R"({"Heat":2})");
  EXPECT_THAT(Names("RC_ResponseTime"), SizeIs(1));
}

TEST_F(StartUp, AFailedFetchKeepsTheLastRunsValues) {
  folder.Write("active_remote_config.json", R"({"Heat":1})");
  Start(R"({"remoteConfig":{"failFetch":true}})", R"({"Heat":2})");
  // A failed fetch completes within Start's 1.5 seconds, without the long wait of a slow one.
  EXPECT_THAT(completions, ElementsAre(false));
  EXPECT_EQ(QuorvelSDK::RC_GetInt("Heat", 0), 1);
}

TEST_F(StartUp, RemoteValuesThatDoNotConvertGiveTheDefault) {
  // One value of each kind: text that is no number, a number held as text, a number too large for
  // an int, a flag in capitals and a list.
  Start("{}", R"({"InterstitialShowGap":"soon","AftRewIntShowGap":"45","Huge":1e12,"Flag":"TRUE","List":[1]})");
  EXPECT_THAT(completions, ElementsAre(true));
  EXPECT_EQ(QuorvelSDK::GetInterstitialGapDuration(), 30);
  EXPECT_TRUE(WasLogged("InterstitialShowGap"));
  EXPECT_EQ(QuorvelSDK::GetInterstitialGapDurationAfterRewarded(), 45);
  // 1e12 is beyond the largest 32-bit int, 2147483647, so the int getter gives the caller's
  // default and does not cut the value down. The long getter can hold it.
  EXPECT_EQ(QuorvelSDK::RC_GetInt("Huge", 7), 7);
  EXPECT_EQ(QuorvelSDK::RC_GetLong("Huge", 7), 1'000'000'000'000);
  EXPECT_TRUE(QuorvelSDK::RC_GetBool("Flag", false));
  EXPECT_EQ(QuorvelSDK::RC_GetString("List", "default"), "default");
}

TEST_F(StartUp, TheCountryComesFromItsAddress) {
  // Answers with the last two characters of the requested URL, so getting TR proves that the
  // configured address was the one asked.
  Http::AnswerWith(
      [](const std::string& url) { return HttpResponse{.status = 200, .body = url.substr(url.size() - 2)}; });
  std::string country;
  // Asked before the kit has started; the callback has to be kept until the country is known.
  QuorvelSDK::GetCountry([&](const std::string& code) { country = code; });
  Start(R"({"country":{"address":"https://example.org/TR"}})");
  EXPECT_EQ(country, "TR");
  EXPECT_EQ(UserData::Load<std::string>("IPLocation_UserLocation"), "TR");
}

struct Failure {
  const char* name;
  const char* services;
  // Whether both rewarded requests of the test are expected to pay.
  bool rewardsArePaid;
  /// A log line or an analytics event that shows the failure took place.
  const char* sign;
};

class EveryFailure : public KitTest, public testing::WithParamInterface<Failure> {};

// Shows one interstitial and two rewarded ads under each failure. The game must never stay
// suspended, and each rewarded request must get exactly one result.
TEST_P(EveryFailure, LetsTheGameStartAndAnswersEachRewardOnce) {
  const int& completed = CountSends(events::kRemoteConfigCompleted);
  Start(GetParam().services);
  EXPECT_TRUE(QuorvelSDK::IsEventEmitted(events::kTrackingAuthorizationResulted));
  EXPECT_EQ(completed, 1);
  // Also leaves the log line that the ActivationFails row looks for.
  EXPECT_EQ(QuorvelSDK::RC_GetInt("Missing", 7), 7);

  // The two review rows get their sign from this request.
  QuorvelSDK::ShowRateUs();
  for (const bool rewarded : {false, true, true}) {
    rewarded ? QuorvelSDK::ShowRewardedAd("Tag") : QuorvelSDK::ShowInterstitialAdGapless();
    RunSeconds(4);
    // Several rows show no ad at all, and Tap would fail on the missing button. Where a rewarded
    // ad is up, the 4 seconds and Tap's half second let the countdown finish, so closing it still
    // pays.
    if (HouseAd::Showing()) Tap(HouseAd::kCloseButton);
    RunSeconds(1);
    EXPECT_FALSE(Scene::IsSuspended());
  }
  EXPECT_EQ(results, std::vector(2, RewardedResult{"Tag", GetParam().rewardsArePaid}));
  EXPECT_TRUE(WasLogged(GetParam().sign) || !Names(GetParam().sign).empty());
}

// Each row turns on one failure through the local settings. Only those that stop rewarded ads, or
// ads altogether, cost the player the reward.
const Failure kFailures[] = {
    {"Offline", R"({"offline":true})", false, "AD_INT_REQ_ERROR"},
    {"AdsNeverStart", R"({"ads":{"startSeconds":1000}})", false,
     "Called Before SDK Initialization : IsRewardedAdReady"},
    {"NoInterstitial", R"({"ads":{"interstitial":{"noFill":true}}})", true, "AD_INT_NO_FILL"},
    {"InterstitialFails", R"({"ads":{"interstitial":{"failShow":true}}})", true, "AD_INT_SHOW_ERROR"},
    {"NoRewarded", R"({"ads":{"rewarded":{"noFill":true}}})", false, "AD_REW_NO_FILL"},
    {"RewardedFails", R"({"ads":{"rewarded":{"failShow":true}}})", false, "AD_REW_SHOW_ERROR"},
    {"NoBanner", R"({"ads":{"banner":{"noFill":true}}})", true, "AD_BANNER_REQ_ERROR"},
    {"NoAnalytics", R"({"analytics":{"failDependencyCheck":true}})", true,
     "Could not resolve all event-analytics dependencies"},
    {"ActivationFails", R"({"remoteConfig":{"failActivation":true}})", true,
     "Called Before RC Callback : RC_GetInt:Missing"},
    {"AttributionRefuses", R"({"attribution":{"failEvents":true}})", true, "QuorvelAttribution.OnEventFailure"},
    {"ReviewRefused", R"({"review":{"failRequest":true}})", true, "[RatingSystem] -> RequestFailed"},
    {"ReviewFails", R"({"review":{"failLaunch":true}})", true, "[RatingSystem] -> LaunchFailed"},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Settings, EveryFailure, testing::ValuesIn(kFailures),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace zestivo::sdk
