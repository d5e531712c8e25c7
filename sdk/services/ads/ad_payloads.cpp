#include "sdk/services/ads/ad_payloads.h"

namespace zestivo::sdk {

const char* NameOf(QuorvelAdType type) {
  return type == QuorvelAdType::BANNER ? "BANNER" : type == QuorvelAdType::REWARDED ? "REWARDED" : "INTERSTITIAL";
}

void QuorvelAdInfo::Set(const QuorvelAdInfo& other) {
  QuorvelAdInfo copy = other;
  copy.AdType = AdType;
  copy.ImpressionSource = ImpressionSource;
  *this = std::move(copy);
}

Table QuorvelAdInfo::ToDictionary() const {
  Table table{{"AdType", NameOf(AdType)},
              {"Currency", Currency()},
              {"MediationName", MediationName()},
              {"AuctionID", AuctionID},
              {"AdUnit", AdUnit},
              {"Country", Country},
              {"AB", AB},
              {"SegmentName", SegmentName},
              {"AdNetwork", AdNetwork},
              {"InstanceName", InstanceName},
              {"InstanceId", InstanceId}};
  if (Revenue) table.Set("Revenue", *Revenue);
  table.Set("Precision", Precision);
  if (LifetimeRevenue) table.Set("LifetimeRevenue", *LifetimeRevenue);
  table.Set("EncryptedCPM", EncryptedCPM);
  table.Set("AdPlacement", AdPlacement);
  table.Set("RewardName", RewardName);
  table.Set("RewardAmount", RewardAmount);
  return table;
}

void QuorvelAdImpressionData::Set(const QuorvelAdImpressionData& other) {
  const QuorvelAdType type = AdType;
  *this = other;
  AdType = type;
}

}  // namespace zestivo::sdk
