/*
 * Starts an Xvfb server as a child process, learns its display number from its output, and runs
 * xdotool against it.
 */
#include "tests/support/virtual_display.h"

#include <csignal>
#include <stdexcept>

namespace zestivo {

VirtualDisplay::VirtualDisplay() : _server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x1024x24"}) {
  // The number ends with a newline, so waiting for that avoids reading half of it. An output of
  // "12\n" gives DISPLAY=:12.
  if (!Eventually([this] { return _server.Output().ends_with('\n'); })) {
    throw std::runtime_error("Xvfb did not start: " + _server.Errors());
  }
  _variable = "DISPLAY=:" + std::to_string(std::stoi(_server.Output()));
}

// Asked politely, the server removes its socket.
VirtualDisplay::~VirtualDisplay() {
  _server.SendSignal(SIGTERM);
  _server.Wait();
}

std::string VirtualDisplay::Xdotool(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), "xdotool");
  ChildProcess tool(arguments, {_variable});
  // A wait that runs out gives no code, which also differs from 0 and throws.
  if (tool.Wait() != 0) throw std::runtime_error("xdotool failed: " + tool.Errors());
  return tool.Output();
}

}  // namespace zestivo
