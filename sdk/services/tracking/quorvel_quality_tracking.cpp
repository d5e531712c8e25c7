/*
 * Stamps the wall time of each start-up phase and configuration fetch into global data cells, and
 * reports the spans between them. The load hooks write the stamps in phase order, and one of them
 * also adds the listeners for the later events. The ready event and the first touch after it each
 * send a table of spans, which reads the cells back, so the phases must have been stamped by then.
 */
#include "sdk/services/tracking/quorvel_quality_tracking.h"

#include "sdk/core/global_data.h"
#include "sdk/core/quorvel_sdk.h"
#include "sdk/core/sdk_constants.h"
#include "sdk/core/utilities/touch_tracking_utility.h"
#include "sdk/services/service_events.h"
#include "sdk/services/tracking/wall_seconds.h"

namespace zestivo::sdk {
namespace {

namespace cells = SDKConstants::GlobalDataKeys::QuorvelQualityTracking;

// The cells and the analytics event of one configuration fetch, which let both fetches share
// ReportResponseTime. It holds views only, so the names must outlive it.
struct Fetch {
  std::string_view startCell;
  std::string_view completedCell;
  std::string_view durationCell;
  std::string_view event;
};

void Stamp(std::string_view cell) { GlobalData::Set(cell, Value::Record(Time::Wall())); }
WallTime TimeOf(std::string_view cell) { return GlobalData::Get(cell)->GetData<WallTime>(); }
// Reads both moments back from their cells, so each must be stamped first. The result is negative
// if `to` holds the earlier time.
double Between(std::string_view from, std::string_view to) { return SecondsBetween(TimeOf(from), TimeOf(to)); }

// Stores the duration of a failed fetch too, but sends the event only for a successful one. The
// completion is stamped first because Between reads it from its cell.
void ReportResponseTime(const Fetch& fetch, const Value& successful) {
  Stamp(fetch.completedCell);
  const double duration = Between(fetch.startCell, fetch.completedCell);
  GlobalData::Set(fetch.durationCell, duration);
  if (successful.As<bool>()) QuorvelSDK::SendAnalyticEvent(fetch.event, Table{{"rsp_time", duration}});
}

/// `moment` names the present one.
Table StartUpDurations(const std::string& moment) {
  // Read once, so that the last two spans end at the same moment. With registration at 0 s, the
  // scene loaded at 4 s and now at 6 s, they are 2 and 6.
  const WallTime now = Time::Wall();
  return {{"m_duration_AssemblyLoad", Between(cells::kRegistration, cells::kAssemblyLoad)},
          {"m_duration_AssemblyToSplash", Between(cells::kAssemblyLoad, cells::kBeforeSplash)},
          {"m_duration_SplashToSceneLoadStart", Between(cells::kBeforeSplash, cells::kBeforeScene)},
          {"m_duration_FirstSceneLoad", Between(cells::kBeforeScene, cells::kAfterScene)},
          {"m_duration_SceneLoadTo" + moment, SecondsBetween(TimeOf(cells::kAfterScene), now)},
          {"m_duration_AppOpenTo" + moment, SecondsBetween(TimeOf(cells::kRegistration), now)}};
}

}  // namespace

void QuorvelQualityTracking::OnSubSystemRegistration() { Stamp(cells::kRegistration); }

void QuorvelQualityTracking::OnAfterAssembliesLoaded() {
  constexpr ListenerOptions kFirst{.position = 0};
  Stamp(cells::kAssemblyLoad);
  QuorvelSDK::AddListener(events::kGameStatsInitializeCalled, &OnGSInitCalled, kFirst);
  QuorvelSDK::AddListener(events::kGameStatsRemoteConfigInitialized, &OnGSRCInitialized, kFirst);
  QuorvelSDK::AddListener(events::kRemoteConfigStarted, &OnFetchingStarted, kFirst);
  QuorvelSDK::AddListener(events::kRemoteConfigCompleted, &OnFetchingCompleted, kFirst);
  QuorvelSDK::AddListener(events::kAppReadyToInteract, &OnReadyToInteract, kFirst);
}

void QuorvelQualityTracking::OnBeforeSplashScreen() { Stamp(cells::kBeforeSplash); }
void QuorvelQualityTracking::OnBeforeSceneLoad() { Stamp(cells::kBeforeScene); }
void QuorvelQualityTracking::OnAfterSceneLoad() { Stamp(cells::kAfterScene); }
void QuorvelQualityTracking::OnGSInitCalled() { Stamp(cells::kGameStatsFetchStart); }
void QuorvelQualityTracking::OnFetchingStarted() { Stamp(cells::kFetchStart); }

void QuorvelQualityTracking::OnGSRCInitialized(const Value& successful) {
  ReportResponseTime({cells::kGameStatsFetchStart, cells::kGameStatsFetchCompleted, cells::kGameStatsFetchDuration,
                      "GS_RC_ResponseTime"},
                     successful);
}

void QuorvelQualityTracking::OnFetchingCompleted(const Value& successful) {
  ReportResponseTime({cells::kFetchStart, cells::kFetchCompleted, cells::kFetchDuration, "RC_ResponseTime"},
                     successful);
}

void QuorvelQualityTracking::OnReadyToInteract() {
  // Touches count only from here on, so one made while the application was still loading is not
  // taken for the first interaction.
  TouchTrackingUtility::TouchDownTracked.Add(&OnFirstTouch);
  QuorvelSDK::SendAnalyticEvent("AppIsReadyToInteract", StartUpDurations("Interactable"));
}

void QuorvelQualityTracking::OnFirstTouch(int) {
  // Only one touch is wanted; without this, every later one would stamp the cell and send the
  // event again.
  TouchTrackingUtility::TouchDownTracked.Remove(&OnFirstTouch);
  Stamp(cells::kUserFirstTouch);
  QuorvelSDK::SendAnalyticEvent("FirstUserInteraction", StartUpDurations("Touch"));
}

}  // namespace zestivo::sdk
