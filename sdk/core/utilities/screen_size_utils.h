#pragma once

#include "engine/core/screen.h"

namespace zestivo::sdk::ScreenSizeUtils {

constexpr float DPToPixels(float dp) { return dp * Screen::kUnitsPerDp; }

}  // namespace zestivo::sdk::ScreenSizeUtils
