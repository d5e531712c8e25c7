/*
 * Keeps a saved session count that goes up at every start and again when the application returns
 * from a long enough stay in the background.
 */
#include "sdk/services/tracking/quorvel_session_tracking.h"

#include "sdk/core/quorvel_sdk.h"
#include "sdk/core/user_data.h"
#include "sdk/core/user_session_data.h"
#include "sdk/services/data_keys.h"
#include "sdk/services/tracking/wall_seconds.h"

namespace zestivo::sdk {

void QuorvelSessionTracking::RegisterSessionHandling() {
  CountSession();
  QuorvelSDK::AddListener(events::kBackground, &OnWentBG);
  QuorvelSDK::AddListener(events::kForeground, &OnCameFG);
}

void QuorvelSessionTracking::CountSession() {
  // The default of -1 makes the very first session number 0.
  UserData::Save(keys::kSessionCount, UserData::Load(keys::kSessionCount, -1) + 1);
}

void QuorvelSessionTracking::OnWentBG() { _userLeftAppDT = Time::Wall(); }

void QuorvelSessionTracking::OnCameFG() {
  // A stay of exactly 120 seconds still belongs to the old session.
  if (SecondsSince(_userLeftAppDT) <= BG_TIME_FOR_A_NEW_SESSION) return;
  CountSession();
  UserSessionData::SetUserSessionValue(keys::kSessionEventCount, 0);
  QuorvelSDK::SendAnalyticEvent("SDK_NEW_SESSION_AFTER_BG");
}

}  // namespace zestivo::sdk
