/*
 * Fixed names for analytics platforms and for the cells of global data that hold level and timing
 * facts. They are views of string literals, so they stay valid for the whole process and can be
 * kept without copying.
 */
#pragma once

#include <string_view>

namespace zestivo::sdk::SDKConstants {

using Name = std::string_view;

namespace AnalyticPlatforms {
inline constexpr Name EVENT_ANALYTICS = "EVENT_ANALYTICS";
inline constexpr Name GAME_STATS = "GAME_STATS";
}  // namespace AnalyticPlatforms

namespace GlobalDataKeys::LevelTracking {
// The names below spell this prefix out again, so a change here must be repeated in each of them.
inline constexpr Name PREFIX = "QuorvelLT_";
inline constexpr Name kLevelIndex = "QuorvelLT_LevelIndex";
inline constexpr Name kLevelTag = "QuorvelLT_LevelTag";
}  // namespace GlobalDataKeys::LevelTracking

/// Each cell holds a `WallTime` record; the durations hold seconds as a double.
namespace GlobalDataKeys::QuorvelQualityTracking {
inline constexpr Name PREFIX = "QuorvelQT_";
// The constant's name is shorter than its text here and below; look for a cell by the text.
inline constexpr Name kRegistration = "QuorvelQT_SubsystemRegistrationDateTime";
inline constexpr Name kAssemblyLoad = "QuorvelQT_AssemblyLoadDateTime";
inline constexpr Name kBeforeSplash = "QuorvelQT_BeforeSplashScreenLoadDateTime";
inline constexpr Name kBeforeScene = "QuorvelQT_BeforeSceneLoadDateTime";
inline constexpr Name kAfterScene = "QuorvelQT_AfterSceneLoadDateTime";
inline constexpr Name kFetchStart = "QuorvelQT_RC_FetchingStartDateTime";
inline constexpr Name kFetchCompleted = "QuorvelQT_RC_FetchingCompletedDateTime";
inline constexpr Name kFetchDuration = "QuorvelQT_RC_FetchingDuration";
// This trio is separate from the `RC_` one above: "QuorvelQT_GS_RC_" does not begin with
// "QuorvelQT_RC_", so a search by that longer prefix keeps the two fetches apart.
inline constexpr Name kGameStatsFetchStart = "QuorvelQT_GS_RC_FetchingStartDateTime";
inline constexpr Name kGameStatsFetchCompleted = "QuorvelQT_GS_RC_FetchingCompletedDateTime";
inline constexpr Name kGameStatsFetchDuration = "QuorvelQT_GS_RC_FetchingDuration";
inline constexpr Name kUserFirstTouch = "QuorvelQT_UserFirstTouchTime";
}  // namespace GlobalDataKeys::QuorvelQualityTracking

}  // namespace zestivo::sdk::SDKConstants
