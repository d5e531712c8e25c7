#pragma once

#include <optional>
#include <string>

#include "engine/core/value.h"

// What the ads-mediation service tells about its ads. Only the ads wrapper sees these; see `QuorvelAdInfo`.
namespace zestivo::sdk {

struct ServiceAdInfo {
  std::string auctionId;
  std::string adUnit;
  std::string country;
  std::string ab;
  std::string segmentName;
  std::string adNetwork;
  std::string instanceName;
  std::string instanceId;
  std::optional<double> revenue;  ///< In US dollars.
  std::string precision;
  std::optional<double> lifetimeRevenue;
  std::string encryptedCPM;

  Table Fields() const;
  /// Reads what `Fields` gave. A field that is missing or of another type stays empty.
  static ServiceAdInfo FromFields(const Table& fields);
};

struct ServiceAdError {
  static constexpr int kNoFill = 509;
  static constexpr int kNoCandidates = 510;
  static constexpr int kNoConnection = 520;

  int code = 0;
  std::string description;

  bool IsNoFill() const { return code == kNoFill || code == kNoCandidates; }
};

struct ServicePlacement {
  std::string placementName;
  std::string rewardName;
  int rewardAmount = 0;
};

struct ServiceImpression {
  ServiceAdInfo ad;
  std::string placement;
  std::optional<int> conversionValue;
  std::string allData;
};

}  // namespace zestivo::sdk
