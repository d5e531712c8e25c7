/*
 * Builds the payloads for one ad format and sends them to the SDK event bus, to analytics or to
 * both. Info starts from a new record of the reporter's format and lays ad and placement data over
 * it through QuorvelMediationAdapter. Report joins the two routes, with the bus first. No call
 * changes the reporter, so each flow can keep one as a constant.
 */
#include "sdk/services/ads/ad_reporter.h"

#include "sdk/core/quorvel_sdk.h"
#include "sdk/core/utilities/dictionary_utilities.h"
#include "sdk/services/ads/quorvel_mediation_adapter.h"

namespace zestivo::sdk {

QuorvelAdInfo AdReporter::Info(const ServiceAdInfo& ad) const {
  QuorvelAdInfo info = Info();
  QuorvelMediationAdapter::Set(info, ad);
  return info;
}

QuorvelAdInfo AdReporter::Info(const ServiceAdInfo& ad, const ServicePlacement& placement) const {
  QuorvelAdInfo info = Info(ad);
  QuorvelMediationAdapter::Set(info, placement);
  return info;
}

void AdReporter::Send(events::Name event, const QuorvelAdInfo& info) {
  QuorvelSDK::SendSDKEvent(event, Value::Record(info));
}

void AdReporter::SendFailure(events::Name event, const ServiceAdError& error, const ServiceAdInfo* ad) const {
  QuorvelAdError payload(_type, QuorvelMediationAdapter::GetQuorvelAdErrorType(error));
  QuorvelMediationAdapter::Set(payload, error);
  // Without an ad, as when a load fails, the payload keeps the AdInfo it was built with.
  if (ad) QuorvelMediationAdapter::Set(payload.AdInfo, *ad);
  QuorvelSDK::SendSDKEvent(event, Value::Record(payload));
}

void AdReporter::SendStep(std::string_view step) const { QuorvelSDK::SendAnalyticEvent(AnalyticName(step)); }

void AdReporter::Report(events::Name event, const QuorvelAdInfo& info, std::string_view step) const {
  Send(event, info);
  SendStep(step);
}

void AdReporter::SendErrorEvent(std::string_view step, const ServiceAdError& error, const Table& extras) const {
  Table parameters{{"code", error.code}, {"description", error.description}, {"error_code", error.code}};
  // Extras win over the three error entries: an extra named code would replace error.code, while
  // adNetwork is simply added.
  DictionaryUtilities::AddRange(parameters, extras, DictionaryUtilities::ConflictMode::OVERWRITE);
  // With the prefix AD_INT_, the step REQ_ERROR becomes AD_INT_REQ_ERROR. It travels on the bus
  // under kAdError, not through SendAnalyticEvent.
  QuorvelSDK::SendSDKEvent(events::kAdError, Value::Record(AnalyticEvent{AnalyticName(step), parameters}));
}

void AdReporter::CheckForNoFillError(const ServiceAdError& error) const {
  if (error.IsNoFill()) SendStep("NO_FILL");
}

}  // namespace zestivo::sdk
