#pragma once

#include <optional>
#include <string>

#include "engine/core/value.h"

namespace zestivo::sdk {

class MediationService;

/// The game-analytics service: design events, the life of ads, and a remote configuration of its own.
class GameStatsService {
 public:
  enum class AdAction { Undefined, Request, Loaded, Show, FailedShow, Clicked, RewardReceived };
  enum class AdType { Undefined, Banner, RewardedVideo, Interstitial };
  enum class AdError { Undefined, Unknown, Offline, NoFill };

  struct AdEvent {
    AdAction action = AdAction::Undefined;
    AdType type = AdType::Undefined;
    std::string network;
    std::string placement;
    std::optional<AdError> error;
  };

  virtual ~GameStatsService() = default;

  virtual void Initialize() = 0;
  /// Until this is called, nothing is recorded.
  virtual void EnableSubmission() = 0;
  virtual void SubscribeToImpressions(MediationService& mediation) = 0;

  /// The fields are text, numbers or null, and are not merged with any others.
  virtual void SendDesignEvent(const std::string& name, const Table& fields) = 0;
  virtual void SendAdEvent(const AdEvent& event) = 0;

  virtual std::string RemoteValue(const std::string& key, const std::string& fallback) const = 0;
  /// One "key=value;" on each line.
  virtual std::string RemoteContent() const = 0;
  virtual std::string AbTestingId() const = 0;
  virtual std::string AbVariantId() const = 0;
};

}  // namespace zestivo::sdk
