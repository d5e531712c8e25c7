/*
 * Keeps game statistics in a journal, which holds entries back until EnableSubmission opens it.
 * Initialize only writes a start entry, so submission has to be enabled separately.
 */
#pragma once

#include "sdk/backends/game_stats_service.h"
#include "sdk/backends/local/journal.h"

namespace zestivo::sdk {

/// It has no remote configuration and runs no A/B test.
class LocalGameStats final : public GameStatsService, public Object {
 public:
  void Initialize() override { _journal.Write("start"); }
  void EnableSubmission() override { _journal.Open(); }
  void SubscribeToImpressions(MediationService& mediation) override;

  void SendDesignEvent(const std::string& name, const Table& fields) override;
  void SendAdEvent(const AdEvent& event) override;

  // Gives back the caller's fallback for every key, so the game runs on its built-in values.
  std::string RemoteValue(const std::string&, const std::string& fallback) const override { return fallback; }
  std::string RemoteContent() const override { return ""; }
  std::string AbTestingId() const override { return ""; }
  std::string AbVariantId() const override { return ""; }

 private:
  Journal _journal{"game_stats"};
};

}  // namespace zestivo::sdk
