/*
 * Stands in for an analytics service by journalling events and user properties. Both may be sent
 * before EnableCollection, and then wait in the journal until it opens the file.
 */
#pragma once

#include "sdk/backends/event_analytics_service.h"
#include "sdk/backends/local/journal.h"
#include "sdk/backends/local/local_settings.h"
#include "sdk/backends/local/replies.h"

namespace zestivo::sdk {

class LocalEventAnalytics final : public EventAnalyticsService {
 public:
  explicit LocalEventAnalytics(const LocalSettings& settings) : _settings(settings.analytics) {}

  void CheckDependencies(std::function<void(Dependencies)> done) override {
    // The outcome is fixed when the check is asked for; only its delivery is delayed, by the
    // configured number of seconds.
    const auto status = _settings.failDependencyCheck ? Dependencies::Unavailable : Dependencies::Available;
    _replies.After(_settings.dependencyCheckSeconds, [done, status] { done(status); });
  }

  void EnableCollection() override { _journal.Open(); }

  void LogEvent(const std::string& name, const Table& parameters) override {
    // The parameters stay in a table of their own, so they cannot clash with the entry's keys.
    _journal.Write("event", {{"name", name}, {"parameters", parameters}});
  }

  void SetUserProperty(const std::string& name, const std::string& value) override {
    _journal.Write("user_property", {{"name", name}, {"value", value}});
  }

 private:
  LocalSettings::Analytics _settings;
  Replies _replies;
  Journal _journal{"event_analytics"};
};

}  // namespace zestivo::sdk
