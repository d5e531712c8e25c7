#pragma once

namespace zestivo::sdk {

/// The service that records the exceptions which reach the engine's log. It watches the log by itself.
class CrashReportService {
 public:
  virtual ~CrashReportService() = default;

  /// Until this is called, nothing is recorded.
  virtual void EnableCollection() = 0;
};

}  // namespace zestivo::sdk
