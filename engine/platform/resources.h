#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zestivo {

/// Texts that ship with the game, by name.
class Resources {
 public:
  /// "A/b" is the file `assets/text/A/b.json` or `.txt`; "GitData/gitRevisions" comes from the build.
  /// None when there is no such resource.
  static std::optional<std::string> LoadText(std::string_view name);
};

}  // namespace zestivo
