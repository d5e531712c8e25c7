#pragma once

#include <string>

#include "engine/platform/build_info.h"

namespace zestivo::sdk::NativeUtilities {

inline constexpr std::string_view kApplicationId = "com.quorvel.zestivo";

inline std::string AppVersion() { return std::string(BuildInfo::Version()); }
inline std::string BuildNumber() { return std::string(BuildInfo::BuildNumber()); }

}  // namespace zestivo::sdk::NativeUtilities
