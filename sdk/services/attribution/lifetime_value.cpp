/*
 * Adds up ad revenue and show counts as user properties and derives the lifetime value from the
 * revenue totals. When a stored total changes, the callback sums all three, updates the lifetime
 * value and sends one event for each grid step between the last one sent and the sum. That last
 * step is saved along with each event, so a restart goes on from there.
 */
#include "sdk/services/attribution/lifetime_value.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "sdk/core/quorvel_sdk.h"
#include "sdk/core/sdk_constants.h"
#include "sdk/core/text_map.h"
#include "sdk/core/user_data.h"
#include "sdk/services/analytics/analytics_payloads.h"
#include "sdk/services/data_keys.h"

namespace zestivo::sdk {
namespace {

constexpr std::array kTotals = {LifetimeValue::kInterstitialTotal, LifetimeValue::kRewardedTotal,
                                LifetimeValue::kBannerTotal};

// Where the grid's spacing grows.
constexpr double k0_001_TILL = 0.05;
constexpr double k0_002_TILL = 0.1;
constexpr double k0_005_TILL = 0.6;

// Grid arithmetic is done in whole thousandths, since steps such as 0.001 have no exact double and
// repeated adding would drift off the grid.
double Thousandths(double value) { return std::nearbyint(value * 1000); }

// Adding 0 turns a negative zero, which would print its sign, into a plain one.
double NextStep(double value) { return Thousandths(value + LifetimeValue::IncreaseAmount(value)) / 1000 + 0.0; }

// `Number` is double for revenue and int for counts, each with its own map, so a property has to
// keep to one of them.
template <class Number>
void Raise(std::string_view property, Number amount) {
  static TextMap<Number> running;
  if (!running.contains(property)) running.emplace(property, UserData::Load(property, Number{0}));
  Number& total = FindOrAdd(running, property);
  // An infinite or NaN total could not be brought back by later amounts, so such an amount is
  // refused.
  if (!std::isfinite(static_cast<double>(total) + static_cast<double>(amount))) {
    return Log::Error(fmt::format("'{}' stays at {}, for {} more would put it out of reach", property, total, amount));
  }
  QuorvelSDK::UpdateUserProperty(property, total += amount);
}

}  // namespace

void LifetimeValue::Init() {
  for (const std::string_view total : kTotals) UserData::AddAlteringCallback(total, &ReCalculateLTVSum);
  InitializeConversionSteps();
}

// The default lies one step below 0, so a new player's first step is 0 itself.
void LifetimeValue::InitializeConversionSteps() { _lastSentEstLTV = UserData::Load(LAST_SENT_EST_LTV, -0.001); }
void LifetimeValue::AddRevenue(std::string_view total, double revenue) { Raise(total, revenue); }
void LifetimeValue::CountAd(std::string_view count) { Raise(count, 1); }

// For 0.1234 there are 123 thousandths and a spacing of 5; the remainder of 3 comes off, which
// gives 0.12.
double LifetimeValue::ProcessDouble(double value) {
  const double thousandths = Thousandths(value);
  return (thousandths - std::fmod(thousandths, Thousandths(IncreaseAmount(thousandths / 1000)))) / 1000;
}

// Each bound is a multiple of the spacings on both its sides, so stepping up and rounding down
// meet on the same values.
double LifetimeValue::IncreaseAmount(double value) {
  return value < k0_001_TILL ? 0.001 : value < k0_002_TILL ? 0.002 : value < k0_005_TILL ? 0.005 : 0.01;
}

void LifetimeValue::ReCalculateLTVSum(const Value&) {
  double sum = 0;
  for (const std::string_view total : kTotals) sum += UserData::Load(total, 0.0);
  QuorvelSDK::UpdateUserProperty(keys::kLifetimeValue, sum);
  SendEstLTVUpdatedEvents(sum);
}

void LifetimeValue::SendEstLTVUpdatedEvents(double estLTV) {
  const double target = ProcessDouble(estLTV);
  int steps = 0;
  for (double next = NextStep(_lastSentEstLTV); next <= target; next = NextStep(next)) {
    // From 0 to 0.05 there are 50 steps: 0.001 to 0.019 go out in turn, and the twentieth event is
    // 0.05.
    if (++steps == kMaxStepsPerUpdate) next = target;
    SendAnalyticEstLTVEventAndUpdateLastSent(next);
    if (steps == kMaxStepsPerUpdate) break;
  }
}

void LifetimeValue::SendAnalyticEstLTVEventAndUpdateLastSent(double value) {
  std::string name = fmt::format("{}{:.3f}", EVENT_PREFIX, value);
  // The name carries no dot: 0.12 gives "QV_conv_est_0f120".
  std::ranges::replace(name, '.', 'f');
  QuorvelSDK::SendAnalyticEvent(
      name, {}, Table{{kSelectedPlatformsOption, List{SDKConstants::AnalyticPlatforms::EVENT_ANALYTICS}}});
  _lastSentEstLTV = value;
  UserData::Save(LAST_SENT_EST_LTV, value);
}

}  // namespace zestivo::sdk
