/*
 * Answers a country lookup in one of three ways: a connection error, a fixed local answer, or the
 * reply of a web address.
 */
#pragma once

#include "engine/platform/http.h"
#include "sdk/backends/country_service.h"
#include "sdk/backends/local/local_settings.h"
#include "sdk/backends/local/replies.h"

namespace zestivo::sdk {

/// Asks the configured address. With none, it answers by itself.
class LocalCountry final : public CountryService {
 public:
  explicit LocalCountry(const LocalSettings& settings) : _settings(settings.country), _offline(settings.offline) {}

  void LookUp(std::function<void(const Answer&)> done) override {
    // Being offline comes first, so it gives an error even when a local answer could be had.
    if (_offline) {
      _replies.NextFrame([done] { done({.error = "The country lookup has no connection"}); });
    } else if (_settings.address.empty()) {
      // Replies wait for the next frame, so done does not run inside LookUp.
      _replies.NextFrame([this, done] { done({.country = _settings.localAnswer}); });
    } else {
      const auto answer = [done](const HttpResponse& response) {
        // The whole response body is passed on as the country, unaltered.
        done(response.Succeeded() ? Answer{.country = response.body} : Answer{.error = response.error});
      };
      Http::Fetch(_settings.address, answer, static_cast<float>(_settings.timeoutSeconds));
    }
  }

 private:
  LocalSettings::Country _settings;
  bool _offline;
  Replies _replies;
};

}  // namespace zestivo::sdk
