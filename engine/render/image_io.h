#pragma once

#include <filesystem>
#include <string_view>

#include "engine/render/texture.h"

namespace zestivo {

/// Throws `std::runtime_error` when the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

/// Draws SVG text to fit `width` by `height` pixels, keeping its shape; a side of 0 follows from the other.
/// Needs no window. Throws `FormatError`.
Bitmap RasterizeSvg(std::string_view svg, int width, int height = 0);

}  // namespace zestivo
