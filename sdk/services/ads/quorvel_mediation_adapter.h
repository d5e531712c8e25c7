#pragma once

#include "sdk/backends/ad_records.h"
#include "sdk/services/ads/ad_payloads.h"

/// Fills the kit's ad records from the service's, so that no listener sees a type of the service.
namespace zestivo::sdk::QuorvelMediationAdapter {

/// A revenue that the service does not give stays as it was.
void Set(QuorvelAdInfo& info, const ServiceAdInfo& ad);
void Set(QuorvelAdInfo& info, const ServicePlacement& placement);
void Set(QuorvelAdError& error, const ServiceAdError& serviceError);
void Set(QuorvelAdImpressionData& data, const ServiceImpression& impression);
QuorvelAdImpressionData ConvertToQuorvelAdImpressionData(const ServiceImpression& impression);
QuorvelAdErrorType GetQuorvelAdErrorType(const ServiceAdError& error);

}  // namespace zestivo::sdk::QuorvelMediationAdapter
