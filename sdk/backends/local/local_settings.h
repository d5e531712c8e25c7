#pragma once

#include <filesystem>
#include <string>

#include "engine/core/value.h"

namespace zestivo::sdk {

/// How slow the local back ends are and how they fail: `config/services.json`, described in `docs/services.md`.
struct LocalSettings {
  struct AdFormat {
    double revenue = 0;
    bool noFill = false;
    bool failShow = false;
  };

  struct Ads {
    double startSeconds = 0.1;
    double loadSeconds = 0.3;
    AdFormat interstitial{.revenue = 0.004};
    AdFormat rewarded{.revenue = 0.009};
    AdFormat banner{.revenue = 0.0003};
  };

  struct Analytics {
    double dependencyCheckSeconds = 0;
    bool failDependencyCheck = false;
  };

  struct RemoteConfig {
    double fetchSeconds = 0.05;
    bool failFetch = false;
    bool failActivation = false;
  };

  struct Attribution {
    double answerSeconds = 0.2;
    bool failEvents = false;
  };

  struct Country {
    std::string address;
    double timeoutSeconds = 10;
    std::string localAnswer = "ZZ";
  };

  struct Review {
    bool failRequest = false;
    bool failLaunch = false;
  };

  bool offline = false;
  Ads ads;
  Analytics analytics;
  RemoteConfig remoteConfig;
  Attribution attribution;
  Country country;
  Review review;

  /// What the table leaves out keeps its default. Throws `FormatError` for an unknown name or an unfit value: numbers
  /// are from 0 to 3600 seconds, and from 0 to 1,000,000 dollars.
  static LocalSettings From(const Table& table);
  /// Throws `FormatError`, naming the file, when it is missing or unfit.
  static LocalSettings Load(const std::filesystem::path& file);
};

}  // namespace zestivo::sdk
