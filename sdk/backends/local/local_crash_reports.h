/*
 * Journals the exceptions that reach the log, and ignores messages of other levels.
 */
#pragma once

#include "engine/core/log.h"
#include "sdk/backends/crash_report_service.h"
#include "sdk/backends/local/journal.h"

namespace zestivo::sdk {

class LocalCrashReports final : public CrashReportService {
 public:
  void EnableCollection() override { _journal.Open(); }

 private:
  // Declared before the listener that writes to it, so it is built first and destroyed last.
  Journal _journal{"crash_reports"};
  Log::Listener _logListener{[this](LogLevel level, std::string_view message) {
    if (level == LogLevel::Exception) _journal.Write("exception", {{"message", message}});
  }};
};

}  // namespace zestivo::sdk
