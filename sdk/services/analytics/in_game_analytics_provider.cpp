/*
 * Collects the parameters that tell where an event happened: the control behind it, the level, and
 * whatever the game adds. Touch callbacks keep the name of the last control in
 * `ManuallyTrackedName`, which stands in when no current touch leads to one. Level values come
 * from the game's hooks on demand, and each ad opportunity shifts the level index through two
 * fields, so that the level of the opportunity before can be reported.
 */
#include "sdk/services/analytics/in_game_analytics_provider.h"

#include "engine/input/pointer_handler.h"
#include "engine/input/pointer_router.h"
#include "engine/ui/button.h"
#include "sdk/core/analytics_hooks.h"
#include "sdk/core/global_data.h"
#include "sdk/core/quorvel_sdk.h"
#include "sdk/core/sdk_constants.h"
#include "sdk/core/utilities/dictionary_utilities.h"
#include "sdk/core/utilities/touch_tracking_utility.h"
#include "sdk/services/ads/ad_events.h"

namespace zestivo::sdk {
namespace {

namespace cells = SDKConstants::GlobalDataKeys::LevelTracking;

enum class Prefer { UnderTheFinger, Pressed };

std::string& ManuallyTrackedName() {
  static std::string name = "[NO_CLICKS_YET]";
  return name;
}

/// The game's hooks fail as a matter of course while no level runs, so that is not logged.
template <class T>
T AskOr(T fallback, const std::function<T()>& hook, std::string_view cell = {}) {
  // A hook that was never set is an empty `std::function`; calling it throws
  // `std::bad_function_call`, which also ends in the fallback.
  try {
    const T answer = hook();
    // Only a real answer reaches the cell; after a failure the cell keeps its earlier value.
    if constexpr (std::is_convertible_v<T, Value>) GlobalData::Set(cell, answer);
    return answer;
  } catch (const std::exception&) {
    return fallback;
  }
}

const Node* ControlAbove(const Node& touched) {
  // A button higher up wins over a nearer pointer handler, so touching a label inside a button
  // names the button. Without a button the nearest node with a handler counts, and without that
  // the result is null.
  if (const Button* button = touched.FindInParents<Button>()) return &button->GetNode();
  const Node* node = &touched;
  while (node && !node->Find<PointerHandler>()) node = node->Parent();
  return node;
}

std::string ControlName(const Node& control) {
  const Node* parent = control.Parent();
  // A child of the root counts as top level and goes by its own name. With Root, Shop and Buy
  // nested in that order, Shop gives "Shop" and Buy gives "Shop/Buy".
  const bool isTopLevel = !parent || !parent->Parent();
  return isTopLevel ? control.Name() : parent->Name() + "/" + control.Name();
}

/// The name of the control of the newest touch that has one; empty when none has.
std::string FindControl(int touchCount, Prefer prefer) {
  // Goes from the newest touch to the oldest. The loop has no bound of its own: it ends on the
  // null event that index -1 gives at the latest, so a count of 0 returns at once.
  for (int index = touchCount - 1;; --index) {
    const PointerEvent* event = InGameAnalyticsProvider::GetLastPointerEventDataForPointer(index);
    if (!event) return "";
    const PointerHit& hit = prefer == Prefer::UnderTheFinger && event->hit ? event->hit : event->pressHit;
    if (const Node* control = hit ? ControlAbove(*hit.node) : nullptr) return ControlName(*control);
  }
}

}  // namespace

void InGameAnalyticsProvider::Initialize() {
  // The listener asks for position 0 because it fills the level cells that level tracking reads.
  QuorvelSDK::AddListener(events::kLevelBegan, &OnFirstLevelStart, {.position = 0});
  QuorvelSDK::AddListener(events::kInterstitialOpportunity, &OnAdOpportunity);
  QuorvelSDK::AddListener(events::kRewardedOpportunity, &OnAdOpportunity);
  TouchTrackingUtility::TouchDownTracked.Add(&OnTouchDownTracked);
  TouchTrackingUtility::TouchUpTracked.Add(&OnTouchUpTracked);
}

int InGameAnalyticsProvider::GetCurrentLevelIndex() {
  return AskOr(-1, AnalyticsHooks::Registered().getCurrentLevelIndex, cells::kLevelIndex);
}

std::string InGameAnalyticsProvider::GetCurrentLevelTag() {
  return AskOr<std::string>("-1", AnalyticsHooks::Registered().getCurrentLevelTag, cells::kLevelTag);
}

std::optional<Table> InGameAnalyticsProvider::GetAdditionalAnalytics() {
  return AskOr(std::optional<Table>(), AnalyticsHooks::Registered().getAdditionalAnalytics);
}

Table InGameAnalyticsProvider::GetGameProgressTracingParameters() {
  std::string control = FindControl(Touches::Count(), Prefer::Pressed);
  // An ad or event may come after the finger has left, and then only the remembered name is there
  // to use.
  if (control.empty()) control = ManuallyTrackedName();

  Table parameters;
  if (!control.empty()) parameters.Set("TriggerAction", control);
  // The fallback index -1 is left out, while the previous index below is sent even when it is
  // still -1.
  if (const int index = GetCurrentLevelIndex(); index >= 0) parameters.Set("LevelIndex", index);
  parameters.Set("PrevOppLevelIndex", _lastLevelIndex);
  if (const std::string tag = GetCurrentLevelTag(); !tag.empty()) parameters.Set("LevelTag", tag);
  if (const std::optional<Table> additional = GetAdditionalAnalytics()) {
    // Added last and overwriting, so the game's own values win over the ones computed above.
    DictionaryUtilities::AddRange(parameters, *additional, DictionaryUtilities::ConflictMode::OVERWRITE);
  }
  return parameters;
}

const PointerEvent* InGameAnalyticsProvider::GetLastPointerEventDataForPointer(int touchIndex) {
  // `FindControl` relies on this check to end its loop.
  if (touchIndex < 0 || touchIndex >= Touches::Count()) return nullptr;
  return PointerRouter::LastEventOf(Touches::All()[touchIndex].id);
}

void InGameAnalyticsProvider::OnFirstLevelStart() {
  // Removes itself, so that later level starts do not shift the level history; only ad
  // opportunities do from then on.
  QuorvelSDK::RemoveListener(events::kLevelBegan, &OnFirstLevelStart);
  // Asking fills the two cells before level tracking reads them.
  GetCurrentLevelIndex();
  GetCurrentLevelTag();
  OnAdOpportunity();
}

void InGameAnalyticsProvider::OnAdOpportunity() { UpdateLastLevelIndexLocal(GetCurrentLevelIndex()); }

void InGameAnalyticsProvider::OnTouchDownTracked(int touchCount) {
  const std::string control = FindControl(touchCount, Prefer::UnderTheFinger);
  // A press on empty space clears the name, so that an older control is not taken for the trigger.
  ManuallyTrackedName() = control.empty() ? "" : "[CachedTrack(Down)]" + control;
}

void InGameAnalyticsProvider::OnTouchUpTracked(int touchCount) {
  const std::string control = FindControl(touchCount, Prefer::Pressed);
  // A release without a control keeps what the press has stored.
  if (!control.empty()) ManuallyTrackedName() = "[CachedTrack(Up)]" + control;
}

void InGameAnalyticsProvider::UpdateLastLevelIndexLocal(int levelIndex) {
  // The reported index runs one call behind. From -1 and -1, a call with 3 reports -1 and caches
  // 3; a call with 4 then reports 3 and caches 4.
  _lastLevelIndex = std::exchange(_lastLevelIndexCache, levelIndex);
}

}  // namespace zestivo::sdk
