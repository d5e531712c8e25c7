#pragma once

#include "engine/scene/routine.h"

namespace zestivo::sdk {

/// Answers `QuorvelSDK::ShowRateUs` with the store's in-app review. The game is not told the outcome.
class RatingSystem {
 public:
  /// Load hook.
  static void RatingSystemInit();
  static void OpenRatePage();

 private:
  static void Rate() { RequestRatingAsync(); }
  static void RequestRatingAsync();
  static Routine RequestRatingRoutine();
};

/// The social-network service, which this game does not start.
class QuorvelSocial {
 public:
  /// Load hook.
  static void InitializeApp() {}
};

}  // namespace zestivo::sdk
