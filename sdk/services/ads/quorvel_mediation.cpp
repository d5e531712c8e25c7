/*
 * Brings up ad mediation in stages and connects the SDK's named calls to the ad flows. EarlyBinder
 * first binds placeholders that log calls made too soon, and Init waits for the tracking
 * authorization result before it creates the component. OnCreate passes on the user id and consent
 * and starts the service. Once that reports it has started, OnSdkInitialized loads the ads, starts
 * the flows and binds the real operations under the placeholders' names. The order matters: the
 * operations depend on flows that have been started.
 */
#include "sdk/services/ads/quorvel_mediation.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "sdk/backends/backends.h"
#include "sdk/core/function_binder.h"
#include "sdk/core/kit_node.h"
#include "sdk/core/quorvel_sdk.h"
#include "sdk/core/sdk_query.h"
#include "sdk/core/user_data.h"
#include "sdk/services/ads/ad_events.h"
#include "sdk/services/ads/mediation_user_id.h"
#include "sdk/services/ads/quorvel_mediation_adapter.h"
#include "sdk/services/service_events.h"

namespace zestivo::sdk {
namespace {

using namespace SDKQuery::Mediation;
using Pair = std::pair<std::string_view, std::string_view>;

// Calls that only log while mediation is not up. The gap getters are among them, so their
// placeholders return nothing.
constexpr Pair kPlaceholderActions[] = {
    {SHOW_INTERSTITIAL_AD, "ShowInterstitialAd"},
    {SHOW_GAPLESS_INTERSTITIAL_AD, "ShowInterstitialAdGapless"},
    {SHOW_BANNER_FIELD, "ShowBanner"},
    {HIDE_BANNER_FIELD, "HideBanner"},
    {SET_INTERSTITIAL_GAP_DURATION, "SetInterstitialGapDuration"},
    {SET_INTERSTITIAL_AFTER_REWARDED_GAP_DURATION, "SetInterstitialGapDurationAfterRewarded"},
    {GET_INTERSTITIAL_GAP_DURATION, "GetInterstitialGapDuration"},
    {GET_INTERSTITIAL_AFTER_REWARDED_GAP_DURATION, "GetInterstitialGapDurationAfterRewarded"},
};

// Questions need an answer, so their placeholders log and return false: no ad is ready, and no gap
// is running.
constexpr Pair kPlaceholderQueries[] = {
    {IS_INTERSTITIAL_AD_IN_GAP, "IsInterstitialInGap"},
    {IS_INTERSTITIAL_AD_READY, "IsInterstitialAdReady"},
    {IS_REWARDED_AD_READY, "IsRewardedAdReady"},
};

// ApplyConsentSettings sets these one by one, as text, once consent is accepted.
constexpr Pair kConsentMetaData[] = {
    {"NetworkA_coppa", "false"},
    {"NetworkB_coppa", "false"},
    {"NetworkC_COPPA", "0"},
    {"NetworkD_Mixed_Audience", "false"},
    {"NetworkE_AgeRestricted", "false"},
    {"NetworkF_TFCD", "false"},
    {"NetworkF_TFUA", "false"},
    {"NetworkF_MaxContentRating", "MAX_AD_CONTENT_RATING_T"},
    {"NetworkG_AgeRestrictedUser", "false"},
};

MediationService& Service() { return *Backends::Get().mediation; }

void LogTooEarly(std::string_view call) { Log::Error(fmt::format("Called Before SDK Initialization : {}", call)); }

void BindPlaceholders() {
  // The pair is captured by value, because the loop's reference is gone by the time the call
  // comes.
  for (const Pair& action : kPlaceholderActions)
    FunctionBinder::Bind(action.first, [action] { LogTooEarly(action.second); });
  for (const Pair& query : kPlaceholderQueries) {
    FunctionBinder::Bind(query.first, [query] {
      LogTooEarly(query.second);
      return false;
    });
  }
  FunctionBinder::Bind(SHOW_REWARDED_AD, [](const Value& tag) { LogTooEarly("ShowRewardedAd : " + tag.ToText()); });
  // A refusal needs no loaded ad, so even this early it sends a negative result for the tag
  // instead of an error.
  FunctionBinder::Bind(REFUSE_REWARDED_AD, [](const Value& tag) { RewardedFlow::SendResult(tag.ToText(), false); });
}

// Keeps the mediation service and the ad quality service on the same answer; use this instead of
// setting one of them alone.
void SetConsent(bool given) {
  Service().SetConsent(given);
  Backends::Get().adQuality->SetConsent(given);
}

void ApplyConsentSettings() {
  for (const auto& [key, value] : kConsentMetaData) Service().SetMetaData(key, value);
  SetConsent(true);
  Service().SetManualRewardedLoading(true);
}

void OnImpressionDataReadyEvent(const ServiceImpression& impression) {
  QuorvelSDK::SendSDKEvent(events::kImpressionDataReady,
                           Value::Record(QuorvelMediationAdapter::ConvertToQuorvelAdImpressionData(impression)));
}

}  // namespace

void QuorvelMediation::EarlyBinder() {
  // The start point for the elapsed time that OnSdkInitialized reports.
  _loadedAt = Time::RealNow();
  BindPlaceholders();
  // These work on static flags, so they need no flow object and are not bound again later. Ads
  // disabled at this stage are not loaded when the service starts.
  FunctionBinder::Bind(ENABLE_INTERSTITIAL_ADS, &InterstitialFlow::EnableInterstitial);
  FunctionBinder::Bind(DISABLE_INTERSTITIAL_ADS, &InterstitialFlow::DisableInterstitial);
  FunctionBinder::Bind(ENABLE_BANNER_ADS, &BannerFlow::EnableBanner);
  FunctionBinder::Bind(DISABLE_BANNER_ADS, &BannerFlow::DisableBanner);
  FunctionBinder::Bind(ARE_INTERSTITIAL_ADS_DISABLED, [] { return !InterstitialFlow::IsEnabled(); });
  FunctionBinder::Bind(ARE_BANNER_ADS_DISABLED, [] { return !BannerFlow::IsEnabled(); });
}

void QuorvelMediation::Init() {
  // Needs no service either: until the strip has been shown, it answers -1.
  FunctionBinder::Bind(GET_BANNER_HEIGHT,
                       [](const Value& scaled) { return BannerFlow::GetBannerHeight(scaled.As<bool>()); });
  // The component, and with it the whole service start, waits for this result, whatever the answer
  // was.
  QuorvelSDK::DoIfOrWhenOccured(events::kInternalTrackingAuthorizationResulted,
                                [] { AddKitNode("QuorvelMediation").Add<QuorvelMediation>(); });
}

void QuorvelMediation::OnCreate() {
  MediationService& service = Service();
  service.ImpressionReady.Connect(&OnImpressionDataReadyEvent);
  // Connected before Start is called, so the report that the service is up cannot be missed.
  service.Started.Connect(this, &QuorvelMediation::OnSdkInitialized);
  if (UserData::Load("USER_MED_TEST_SUITE_STATUS", false)) service.SetMetaData("is_test_suite", "enable");
  service.SetMetaData("is_child_directed", "false");

  // One id for both services. On a first run, this call also creates and stores it.
  const std::string userId = MediationUserId();
  service.SetPausesGameDuringAds(true);
  service.SetUserId(userId);
  // Refusal is the starting state and must be set before the next line. If consent was accepted
  // earlier, ApplyConsentSettings may run at once, and a later false would undo its true.
  SetConsent(false);
  QuorvelSDK::DoIfOrWhenOccured(events::kConsentAccepted, &ApplyConsentSettings);

  const auto appKey = SDKConfig::GetConfig<std::string>(SDKConfigKeys::STR_MEDIATION_APP_KEY_ANDROID);
  Backends::Get().adQuality->Start(appKey, userId);
  // Comes last, so that the user id, metadata and consent are set before the service begins. The
  // list names the three formats that the flows use.
  service.Start(appKey, {"rewardedvideo", "interstitial", "banner"});
}

// Passes the app's pause and resume on to the service.
void QuorvelMediation::OnPauseChanged(bool paused) { Service().OnApplicationPause(paused); }

void QuorvelMediation::OnSdkInitialized() {
  // Seconds become whole milliseconds: from 12.5 to 14.75 gives 2250.
  const auto elapsed = static_cast<int64_t>((Time::RealNow() - _loadedAt) * 1000);
  QuorvelSDK::SendAnalyticEvent("AD_MED_SDK_INITIALIZED", Table{{"elapsedMilliseconds", elapsed}});
  RewardedFlow::LoadRewarded();
  // Clears a shown flag left from before the start. If the banner was disabled and enabled again
  // early, ShowBanner has already set it, and the call below would then not display anything.
  BannerFlow::HideBanner();
  InterstitialFlow::LoadInterstitial();
  // LoadBanner checks the enabled flag itself but ShowBanner does not, so without this test a
  // disabled banner would be displayed.
  if (BannerFlow::IsEnabled()) BannerFlow::LoadAndShowBanner();
  // Starts the gap and fills the pipelines, which must happen before BindOperations lets show
  // requests in.
  _interstitial.Start();
  _rewarded.Start();
  BindOperations();
  // Follows Start, so fetched gap lengths are applied to a timer that is already set up.
  QuorvelSDK::DoIfOrWhenOccured(events::kRemoteConfigCompleted,
                                {&_interstitial, &InterstitialFlow::OnRCFetchCompleted});
  // Sent last, so a listener that shows an ad in response reaches the real operations, not the
  // placeholders.
  QuorvelSDK::SendSDKEvent(events::kMediationInitialized);
}

void QuorvelMediation::BindOperations() {
  // The registry outlives the scene, so it holds handles.
  const Ref interstitial = _interstitial;
  const Ref rewarded = _rewarded;
  using Binder = FunctionBinder;
  // Each lambda copies the handle it uses, because these locals end with the method while the
  // bindings stay. The argument arrives as a Value and is turned into the text or whole number the
  // flow takes.
  Binder::Bind(SHOW_INTERSTITIAL_AD, [=](const Value& source) { interstitial->ShowInterstitial(source.ToText()); });
  Binder::Bind(SHOW_GAPLESS_INTERSTITIAL_AD,
               [=](const Value& source) { interstitial->ShowGaplessInterstitial(source.ToText()); });
  Binder::Bind(SHOW_REWARDED_AD, [=](const Value& tag) { rewarded->ShowRewarded(tag.ToText()); });
  Binder::Bind(REFUSE_REWARDED_AD, [=](const Value& tag) { rewarded->Refuse(tag.ToText()); });
  Binder::Bind(SHOW_BANNER_FIELD, &BannerFlow::ShowBanner);
  Binder::Bind(HIDE_BANNER_FIELD, &BannerFlow::HideBanner);
  Binder::Bind(SET_INTERSTITIAL_GAP_DURATION,
               [=](const Value& seconds) { interstitial->SetInterstitialGapDuration(seconds.As<int>()); });
  Binder::Bind(SET_INTERSTITIAL_AFTER_REWARDED_GAP_DURATION,
               [=](const Value& seconds) { interstitial->SetInterstitialGapDurationAfterRewarded(seconds.As<int>()); });
  Binder::Bind(GET_INTERSTITIAL_GAP_DURATION, [=] { return interstitial->GapDuration(); });
  Binder::Bind(GET_INTERSTITIAL_AFTER_REWARDED_GAP_DURATION, [=] { return interstitial->GapDurationAfterRewarded(); });
  Binder::Bind(IS_INTERSTITIAL_AD_IN_GAP, [=] { return interstitial->IsInterstitialInGap(); });
  // Static functions need no handle, so they are bound directly.
  Binder::Bind(IS_INTERSTITIAL_AD_READY, &InterstitialFlow::IsInterstitialReady);
  Binder::Bind(IS_REWARDED_AD_READY, &RewardedFlow::IsRewardedReady);
}

}  // namespace zestivo::sdk
