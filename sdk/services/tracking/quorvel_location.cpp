#include "sdk/services/tracking/quorvel_location.h"

#include "sdk/backends/backends.h"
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

void OnAnswer(const CountryService::Answer& answer) {
  if (answer.country) {
    Country() = *answer.country;
  } else {
    QuorvelSDK::LogError(answer.error);
  }
  UserData::Save(kStoredCountry, Country());
  QuorvelSDK::SendSDKEvent(events::kCountryObtained);
}

}  // namespace

void QuorvelLocation::EarlyBind() {
  FunctionBinder::Bind(SDKQuery::IPLocation::GET_IP_LOCATION, [] { return Country(); });
  FetchCountry();
}

void QuorvelLocation::FetchCountry() {
  Country() = UserData::Load<OptionalText>(kStoredCountry, {}).value_or(kNotSet);
  if (Country() == kNotSet || Country() == "none") Backends::Get().country->LookUp(&OnAnswer);
}

}  // namespace zestivo::sdk
