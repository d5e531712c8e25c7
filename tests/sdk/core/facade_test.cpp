/*
 * Covers the kit's static entry points and the stores behind them: bound functions, ads, consent,
 * logging, pipelines, configuration and shared data cells. Where order matters, callbacks write to
 * the trace and the test compares the complete string, so a call too many fails as surely as a
 * missing one. Tests bind or set what they need first, then call the facade.
 */
#include "engine/core/errors.h"
#include "sdk/core/function_binder.h"
#include "sdk/core/global_data.h"
#include "sdk/core/pipeline.h"
#include "sdk/core/sdk_config.h"
#include "sdk/core/sdk_query.h"
#include "tests/sdk/core/core_test.h"

namespace zestivo::sdk {
namespace {

using namespace SDKQuery::Mediation;
using enum SDKConfigKeys;
using Facade = CoreTest;
using testing::ElementsAre;

TEST_F(Facade, TheRegistryKeepsKindsApartAndNeverWidens) {
  FunctionBinder::Bind("K", [&] { trace += '0'; });
  // Replaces the binding above, which has the same signature. The one that returns 7 has another
  // signature and lives beside it under the same key.
  FunctionBinder::Bind("K", [&] { trace += '1'; });
  FunctionBinder::Bind("K", [] { return 7; });
  FunctionBinder::Bind("Null", std::function<void(const Value&)>());
  FunctionBinder::Bind("Absent", [] { return Value(); });

  EXPECT_FALSE(FunctionBinder::SafeRun("K", 1));
  EXPECT_THROW(FunctionBinder::Run("K", 1), std::out_of_range);
  FunctionBinder::Run("K");
  EXPECT_EQ(trace, "1");
  EXPECT_EQ(FunctionBinder::Get<int>("K"), 7);
  // The stored int is not converted, not even to a wider type that could hold it.
  EXPECT_THROW(FunctionBinder::Get<int64_t>("K"), CastError);
  EXPECT_THROW(FunctionBinder::Get<bool>("Absent"), NullError);
  EXPECT_EQ(FunctionBinder::Get<OptionalText>("Absent"), std::nullopt);
  // An empty function can be bound: SafeRun reports success, yet ContainsKey says that the key is
  // not there.
  EXPECT_TRUE(FunctionBinder::SafeRun("Null", 1));
  EXPECT_FALSE(FunctionBinder::ContainsKey("Null"));
}

TEST_F(Facade, ReleasesCallersWhenNobodyCanShowAnAd) {
  QuorvelSDK::AddListener(events::kInterstitialHidden, [&](const Value& data) { trace += "hidden" + data.ToText(); });
  QuorvelSDK::AddListener(events::kRewardedResulted, [&](const Value& data) {
    EXPECT_EQ(data.As<RewardedResult>(), (RewardedResult{"Tag", false}));
    trace += " refused ";
  });
  // Takes no argument, while the facade looks for a function that takes the source. This one is
  // therefore never called, and the caller gets the hidden event instead.
  FunctionBinder::Bind(SHOW_INTERSTITIAL_AD, [&] { trace += "placeholder"; });
  QuorvelSDK::ShowInterstitialAd();
  // Neither request has a function bound here to show the ad. Over both passes the result arrives
  // exactly once, as a refusal.
  for (const bool ready : {false, true}) {
    FunctionBinder::Bind(IS_REWARDED_AD_READY, [ready] { return ready; });
    QuorvelSDK::ShowRewardedAd("Tag");
  }
  FunctionBinder::Bind(SHOW_INTERSTITIAL_AD, [&](const Value& source) { trace += source.ToText(); });
  QuorvelSDK::ShowInterstitialAd();
  EXPECT_EQ(trace, "hidden refused NOT-SET");
}

TEST_F(Facade, RunsConsentRequiringActionsOnce) {
  QuorvelSDK::DoConsentRequiringAction(Note('a'));
  EXPECT_EQ(trace, "");
  QuorvelSDK::SendSDKEvent(events::kConsentAccepted);
  // Consent is already given, so this runs at once. The second acceptance repeats neither action.
  QuorvelSDK::DoConsentRequiringAction([&](bool given) { trace += given ? 'b' : '?'; });
  QuorvelSDK::SendSDKEvent(events::kConsentAccepted);
  EXPECT_EQ(trace, "ab");
}

TEST_F(Facade, FormatsText) {
  // Drops what start-up logged, because the comparison below is with the complete list.
  logLines.clear();
  // Plain Log leaves braces alone; only the Format variant fills them in, by position.
  QuorvelSDK::Log("{0}");
  QuorvelSDK::LogErrorFormat(QuorvelSDK::Label{"Ads"}, "{1} {0}", 1, "x");
  QuorvelSDK::LogObjectAsJson("It", Table{{"a", 1}});
  EXPECT_THAT(logLines,
              ElementsAre("[QuorvelSDK] -> {0}", "[QuorvelSDK] - [Ads] -> x 1", "[QuorvelSDK] -> It :\n {\"a\":1}"));
  EXPECT_THAT(QuorvelSDK::CsvToStringArray(R"("a","","b,c")"), ElementsAre("a", "", "b,c"));
}

TEST_F(Facade, APipelineIsDecidedOnceUnlessItRepeats) {
  bool open = false;
  bool vetoed = false;
  const auto pipeline = Pipeline::Create();
  pipeline->AddFailCondition([&] { return vetoed; })
      .AddSuccessCondition([&] { return trace += '?', open; })
      .AddSuccessCondition([](const std::string&) { return false; })
      .AddSuccessCallback(Note('s'))
      .AddFailCallback(Note('f'));
  pipeline->Evaluate();
  open = true;
  pipeline->Evaluate();
  pipeline->SetRunRepeatedly().Evaluate();
  vetoed = true;
  pipeline->Evaluate();
  // First ?f, as open is false. The second call adds nothing, since the pipeline is already
  // decided. Repeating gives ?s, and the veto gives f without a question mark, because fail
  // conditions are checked before success conditions.
  EXPECT_EQ(trace, "?f?sf");

  // Callbacks may not be added while the pipeline is being evaluated.
  pipeline->AddFailCallback([&] { pipeline->AddFailCallback({}); });
  EXPECT_THROW(pipeline->Evaluate(), std::logic_error);
}

TEST_F(Facade, SettingsComeFromTheCodeAndTheKeysFile) {
  EXPECT_EQ(SDKConfig::GetConfig<int>(INT_INTERSTITIAL_SHOW_GAP), 30);
  EXPECT_EQ(SDKConfig::GetConfig<std::string>(STR_ATTRIBUTION_APP_TOKEN).size(), 12);
  EXPECT_TRUE(SDKConfig::GetConfigSafe(BOOL_SHOW_BANNER_AUTOMATICALLY, true));
  EXPECT_THROW(SDKConfig::GetConfig(STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS), std::out_of_range);

  const SDKConfig::Pairs pairs = {{"a", "1"}, {"b", "2"}};
  EXPECT_EQ(SDKConfig::GetSpecialFormattedConfigSafe(STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS, pairs), pairs);
  // The second equals sign ends the value: b=2=3 is read as b with 2.
  SDKConfig::SetConfig(STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS, "a=1&b=2=3");
  EXPECT_EQ(SDKConfig::GetSpecialFormattedConfigSafe(STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS), pairs);
}

TEST_F(Facade, ACellReportsEachStateAndStaysDeleted) {
  const GlobalData::Cell cell = GlobalData::Get("K");
  cell->SetListener([&](GlobalDataObject& changed) {
    // The state's number picks the letter, so this depends on the order of the enum's values.
    trace += "ECUD"[static_cast<int>(changed.CurrentState())] + std::to_string(changed.GetData<int>());
  });
  GlobalData::Set("K", 1);
  // Setting an equal value still reports an update.
  GlobalData::Set("K", 1);
  GlobalData::Delete("K");
  // The held cell was deleted, so this set reports nothing. Asking for the key again gives a new,
  // empty cell.
  cell->Set(2);
  EXPECT_EQ(trace, "C1U1D1");
  EXPECT_THROW(GlobalData::Delete("K"), std::out_of_range);
  EXPECT_EQ(GlobalData::Get("K")->CurrentState(), GlobalDataState::Empty);
}

}  // namespace
}  // namespace zestivo::sdk
