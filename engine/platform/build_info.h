#pragma once

#include <string_view>
#include <vector>

namespace zestivo {

/// What the build knows about itself. `cmake/build_info.cmake` writes the definitions.
class BuildInfo {
 public:
  /// Such as "1.4.2".
  static std::string_view Version();
  /// The number of commits, in decimal digits; "0" when built outside a repository.
  static std::string_view BuildNumber();
  /// The commit's short hash; empty when built outside a repository.
  static std::string_view Revision();
  static std::string_view SourceFolder();
  /// The files that were under `assets/`.
  static std::vector<std::string_view> Assets();
};

}  // namespace zestivo
