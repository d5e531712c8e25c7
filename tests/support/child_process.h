#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"

namespace zestivo {

inline constexpr std::chrono::seconds kUsualPatience(60);

/// The path of a program that was built together with the tests.
std::filesystem::path BuiltProgram(std::string_view name);

/// Another program, running in a temporary folder that is also its home, with no display unless it is given one.
/// It is killed at the end if it still runs.
class ChildProcess {
 public:
  /// `environment` holds "NAME=value" entries on top of this process's own.
  explicit ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
  ~ChildProcess();

  void SendSignal(int number) const;
  /// The exit code, or 128 plus the signal that ended it. None when it goes on for too long.
  std::optional<int> Wait(std::chrono::seconds patience = kUsualPatience);

  std::string Output() const { return _home.Read("stdout"); }
  std::string Errors() const { return _home.Read("stderr"); }
  const TemporaryFolder& Home() const { return _home; }

 private:
  TemporaryFolder _home;
  pid_t _id = 0;
  std::optional<int> _exitCode;
};

/// Waits in real time, for what another thread or process does. False when it gave up.
bool Eventually(const std::function<bool()>& condition, std::chrono::seconds patience = kUsualPatience);

}  // namespace zestivo
