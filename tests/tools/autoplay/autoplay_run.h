#pragma once

#include <gmock/gmock.h>

#include <sstream>

#include "engine/core/json.h"
#include "tests/support/child_process.h"

namespace zestivo::autoplay {

using Words = std::vector<std::string>;

/// Enough for a whole playthrough under the sanitizers on a busy machine.
inline constexpr std::chrono::minutes kPlayPatience(15);

/// One run of zestivo-autoplay, to its end.
struct AutoplayRun {
  explicit AutoplayRun(Words options) {
    description = "zestivo-autoplay";
    for (const std::string& word : options) description += " " + word;
    options.insert(options.begin(), BuiltProgram("zestivo-autoplay"));
    ChildProcess program(options);
    exitCode = program.Wait(kPlayPatience);
    output = program.Output();
    description += "\n" + output + program.Errors();
  }

  /// That field of each level's line, as text.
  Words Column(std::string_view field) const {
    Words column;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) column.push_back(ParseJson(line).As<Table>().At(field).ToText());
    return column;
  }

  std::optional<int> exitCode;
  std::string output;
  std::string description;  ///< The command and all it printed, for a failure's message.
};

}  // namespace zestivo::autoplay
