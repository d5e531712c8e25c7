#pragma once

#include "tests/support/child_process.h"

namespace zestivo {

/// An X server of its own, for tests of a real window.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();

  /// The environment entry that puts a program on this display.
  const std::string& Variable() const { return _variable; }
  /// Runs xdotool on this display and gives what it printed. Throws when it fails.
  std::string Xdotool(std::vector<std::string> arguments) const;

 private:
  ChildProcess _server;
  std::string _variable;
};

}  // namespace zestivo
