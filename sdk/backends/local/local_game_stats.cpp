/*
 * Turns game statistics into journal entries: impressions arrive through a signal of the mediation
 * service, while design and ad events are sent by direct calls.
 */
#include "sdk/backends/local/local_game_stats.h"

#include "sdk/backends/mediation_service.h"

namespace zestivo::sdk {
namespace {

// This table and the two below are indexed by the integer value of an enumerator, so their entries
// must keep the order of the enums. A new enumerator needs its name here too.
constexpr const char* kActions[] = {"undefined",   "request", "loaded",         "show",
                                    "failed_show", "clicked", "reward_received"};
constexpr const char* kTypes[] = {"undefined", "banner", "rewarded_video", "interstitial"};
constexpr const char* kErrors[] = {"undefined", "unknown", "offline", "no_fill"};

}  // namespace

void LocalGameStats::SubscribeToImpressions(MediationService& mediation) {
  mediation.ImpressionReady.Connect(this, [this](const ServiceImpression& impression) {
    _journal.Write("impression", {{"placement", impression.placement}, {"ad", impression.ad.Fields()}});
  });
}

void LocalGameStats::SendDesignEvent(const std::string& name, const Table& fields) {
  _journal.Write("event", {{"name", name}, {"parameters", fields}});
}

void LocalGameStats::SendAdEvent(const AdEvent& event) {
  Table content{{"action", kActions[static_cast<int>(event.action)]},
                {"adType", kTypes[static_cast<int>(event.type)]},
                {"network", event.network},
                {"placement", event.placement}};
  // The key is left out when there was no error.
  if (event.error) content.Set("error", kErrors[static_cast<int>(*event.error)]);
  _journal.Write("ad", content);
}

}  // namespace zestivo::sdk
