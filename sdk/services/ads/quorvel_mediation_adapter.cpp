/*
 * Copies the service's ad, placement, error and impression payloads field by field into the kit's
 * own records. The `Set` overloads write into a record that the caller owns and touch only the
 * fields they map, so one `QuorvelAdInfo` can be filled from an ad first and from a placement
 * next.
 */
#include "sdk/services/ads/quorvel_mediation_adapter.h"

namespace zestivo::sdk::QuorvelMediationAdapter {
namespace {

/// The fields that both records name alike.
void SetShared(auto& record, const ServiceAdInfo& ad) {
  record.AdUnit = ad.adUnit;
  record.Country = ad.country;
  record.SegmentName = ad.segmentName;
  record.AdNetwork = ad.adNetwork;
  record.InstanceName = ad.instanceName;
  record.InstanceId = ad.instanceId;
  record.Precision = ad.precision;
  record.EncryptedCPM = ad.encryptedCPM;
}

}  // namespace

void Set(QuorvelAdInfo& info, const ServiceAdInfo& ad) {
  SetShared(info, ad);
  info.AuctionID = ad.auctionId;
  info.AB = ad.ab;
  if (ad.revenue) info.Revenue = ad.revenue;
  if (ad.lifetimeRevenue) info.LifetimeRevenue = ad.lifetimeRevenue;
}

void Set(QuorvelAdInfo& info, const ServicePlacement& placement) {
  info.AdPlacement = placement.placementName;
  info.RewardName = placement.rewardName;
  info.RewardAmount = placement.rewardAmount;
}

void Set(QuorvelAdError& error, const ServiceAdError& serviceError) {
  error.Error = std::to_string(serviceError.code);
  error.Description = serviceError.description;
}

void Set(QuorvelAdImpressionData& data, const ServiceImpression& impression) {
  SetShared(data, impression.ad);
  data.AuctionId = impression.ad.auctionId;
  data.AB_group = impression.ad.ab;
  // Unlike in `QuorvelAdInfo`, both revenues are copied even when the service gives none, so a
  // record that is filled twice keeps no revenue of the impression before.
  data.Revenue = impression.ad.revenue;
  data.LifetimeRevenue = impression.ad.lifetimeRevenue;
  data.Placement = impression.placement;
  data.ConversionValue = impression.conversionValue;
  data.AllData = impression.allData;
}

QuorvelAdImpressionData ConvertToQuorvelAdImpressionData(const ServiceImpression& impression) {
  QuorvelAdImpressionData data;
  Set(data, impression);
  return data;
}

QuorvelAdErrorType GetQuorvelAdErrorType(const ServiceAdError& error) {
  // No-fill is asked first and so wins over the code comparison; a code that is neither no-fill
  // nor `kNoConnection` becomes `Custom`.
  if (error.IsNoFill()) return QuorvelAdErrorType::NoFill;
  return error.code == ServiceAdError::kNoConnection ? QuorvelAdErrorType::NoConnection : QuorvelAdErrorType::Custom;
}

}  // namespace zestivo::sdk::QuorvelMediationAdapter
