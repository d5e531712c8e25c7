#pragma once

#include "sdk/core/value_reading.h"

// The records that travel with the ad events. They are plain values: listeners may keep them.
namespace zestivo::sdk {

inline constexpr const char* UNDEFINED_VALUE = "Undefined";
inline constexpr const char* MEDIATION_NAME = "mediation";
inline constexpr const char* CURRENCY_TYPE = "USD";

enum class QuorvelAdType { BANNER, REWARDED, INTERSTITIAL };
enum class QuorvelAdErrorType { Custom, NoFill, NoConnection };

const char* NameOf(QuorvelAdType type);

class QuorvelAdInfo {
 public:
  static QuorvelAdInfo New(QuorvelAdType type) { return {type}; }
  static const char* Currency() { return CURRENCY_TYPE; }
  static const char* MediationName() { return MEDIATION_NAME; }

  /// Copies everything but the type and the impression source.
  void Set(const QuorvelAdInfo& other);
  Table ToDictionary() const;

  QuorvelAdType AdType = QuorvelAdType::BANNER;
  std::string AuctionID = UNDEFINED_VALUE;
  std::string AdUnit = UNDEFINED_VALUE;
  std::string Country = UNDEFINED_VALUE;
  std::string AB = UNDEFINED_VALUE;
  std::string SegmentName = UNDEFINED_VALUE;
  std::string AdNetwork = UNDEFINED_VALUE;
  std::string InstanceName = UNDEFINED_VALUE;
  std::string InstanceId = UNDEFINED_VALUE;
  std::optional<double> Revenue;
  std::string Precision = UNDEFINED_VALUE;
  std::optional<double> LifetimeRevenue;
  std::string EncryptedCPM = UNDEFINED_VALUE;
  std::string ImpressionSource = UNDEFINED_VALUE;
  std::string AdPlacement = UNDEFINED_VALUE;
  std::string RewardName = UNDEFINED_VALUE;
  int RewardAmount = 0;
};

class QuorvelAdError {
 public:
  QuorvelAdError(QuorvelAdType type, QuorvelAdErrorType kind) : AdErrorType(kind), AdInfo(QuorvelAdInfo::New(type)) {}

  QuorvelAdErrorType AdErrorType;
  QuorvelAdInfo AdInfo;
  std::string Error = UNDEFINED_VALUE;  ///< The service's code.
  std::string Description = UNDEFINED_VALUE;
};

class QuorvelAdImpressionData {
 public:
  /// Copies everything but the type.
  void Set(const QuorvelAdImpressionData& other);

  /// The service's impressions do not tell theirs.
  QuorvelAdType AdType = QuorvelAdType::BANNER;
  OptionalText AuctionId;
  OptionalText AdUnit;
  OptionalText Country;
  OptionalText AB_group;
  OptionalText SegmentName;
  OptionalText Placement;
  OptionalText AdNetwork;
  OptionalText InstanceName;
  OptionalText InstanceId;
  std::optional<double> Revenue;
  OptionalText Precision;
  std::optional<double> LifetimeRevenue;
  OptionalText EncryptedCPM;
  std::optional<int> ConversionValue;
  OptionalText AllData;
};

}  // namespace zestivo::sdk
