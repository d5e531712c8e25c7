#include "sdk/services/tracking/quorvel_location.h"

#include <fmt/core.h>

#include "sdk/backends/backends.h"
#include "sdk/core/country_code.h"
#include "sdk/core/function_binder.h"
#include "sdk/core/quorvel_sdk.h"
#include "sdk/core/sdk_query.h"
#include "sdk/core/user_data.h"

namespace zestivo::sdk {
namespace {

constexpr std::string_view kStoredCountry = "IPLocation_UserLocation";
constexpr const char* kNotSet = "NOT-SET";

std::string& Country() {
  static std::string country = kNotSet;
  return country;
}

/// The beginning of an answer, fit for a log line however long or strange the answer is.
std::string Quoted(std::string_view answer) {
  constexpr size_t kShown = 16;
  std::string shown(answer.substr(0, kShown));
  for (char& c : shown) c = c >= ' ' && c <= '~' ? c : '?';
  return fmt::format("\"{}\"{}", shown, answer.size() > kShown ? "..." : "");
}

// Only a code is kept: the answer goes into every later analytics event and into the player's data.
void OnAnswer(const CountryService::Answer& answer) {
  if (!answer.country) {
    QuorvelSDK::LogError(answer.error);
  } else if (const std::optional<std::string> code = ReadCountryCode(*answer.country)) {
    Country() = *code;
  } else {
    QuorvelSDK::LogError(fmt::format("The country lookup answered no country code: {}", Quoted(*answer.country)));
  }
  UserData::Save(kStoredCountry, Country());
  QuorvelSDK::SendSDKEvent(events::kCountryObtained);
}

}  // namespace

void QuorvelLocation::EarlyBind() {
  FunctionBinder::Bind(SDKQuery::IPLocation::GET_IP_LOCATION, [] { return Country(); });
  FetchCountry();
}

// A stored value that is not a code, such as one that an older build kept as the server sent it, is asked for again.
void QuorvelLocation::FetchCountry() {
  const std::string stored = UserData::Load<OptionalText>(kStoredCountry, {}).value_or(kNotSet);
  Country() = stored == "none" || IsCountryCode(stored) ? stored : kNotSet;
  if (!IsCountryCode(Country())) Backends::Get().country->LookUp(&OnAnswer);
}

}  // namespace zestivo::sdk
