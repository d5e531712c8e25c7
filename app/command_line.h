#pragma once

#include <functional>
#include <string>

#include "app/options.h"

namespace CLI {
class App;
}

namespace zestivo {

/// A program that takes the game's options: the game itself, or a tool that plays it.
struct Program {
  std::string name;
  std::string description;
  std::function<void(CLI::App&)> addOptions;  ///< The program's own, if it has any.
  std::function<int(Options)> run;            ///< Gives the exit code.
};

/// All of `main`. It answers `--help` and `--version` itself. A bad command line, or an exception from the program,
/// becomes one line on standard error and a non-zero exit code.
int RunProgram(const Program& program, int argc, const char* const* argv);

}  // namespace zestivo
