#pragma once

namespace zestivo::sdk {

/// Answers `QuorvelSDK::GetCountry`. A country that an earlier run stored is used without asking the service.
class QuorvelLocation {
 public:
  /// Load hook.
  static void EarlyBind();

 private:
  static void FetchCountry();
};

}  // namespace zestivo::sdk
