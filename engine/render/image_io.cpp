/*
 * Writes bitmaps as PNG files and draws SVG text into bitmaps, each by way of an SDL surface that
 * frees itself. Rows are copied one by one through a shared helper, because the two kinds of
 * picture are stored in opposite vertical order.
 */
#include "engine/render/image_io.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/core/errors.h"

namespace zestivo {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A surface's rows run from the top; `y` counts from the bottom, as a bitmap's do.
void* RowOf(const SDL_Surface& surface, int y) {
  // With h = 4, y = 0 gives row 3, the last in memory. The pitch counts bytes and may include
  // padding, so the step is made on a char pointer.
  return static_cast<char*>(surface.pixels) + (surface.h - 1 - y) * surface.pitch;
}

}  // namespace

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  for (int y = 0; surface && y < bitmap.height; ++y) {
    std::memcpy(RowOf(*surface, y), &bitmap.At(0, y), bitmap.width * sizeof(Rgba8));
  }
  // A surface that could not be made skips the copy and is reported here too.
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error("Cannot write " + file.string() + ": " + SDL_GetError());
  }
}

Bitmap RasterizeSvg(std::string_view svg, int width, int height) {
  SDL_RWops* text = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  const Surface surface(text ? IMG_LoadSizedSVG_RW(text, width, height) : nullptr, SDL_FreeSurface);
  // The loader leaves the stream open, so it is closed here, before the throw below could leak it.
  if (text) SDL_RWclose(text);
  if (!surface) throw FormatError(std::string("Cannot read an SVG picture: ") + SDL_GetError());

  // Sized from the surface, as keeping the shape can make a side differ from the one asked for.
  Bitmap bitmap(surface->w, surface->h);
  for (int y = 0; y < bitmap.height; ++y) {
    std::copy_n(static_cast<const Rgba8*>(RowOf(*surface, y)), bitmap.width, &bitmap.At(0, y));
  }
  return bitmap;
}

}  // namespace zestivo
