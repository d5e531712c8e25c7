#include "engine/render/gl/texture_store.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

#include "engine/core/time.h"

namespace zestivo::gl {
namespace {

constexpr GLenum kMaxAnisotropy = 0x84FE;
constexpr float kAnisotropy = 8;

std::vector<Rgba8> Premultiplied(std::vector<Rgba8> pixels) {
  for (Rgba8& pixel : pixels) {
    if (pixel.a == 255) continue;
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
  return pixels;
}

/// Fills each smaller level of the bound texture from the one above it, each texel the mean of the four that it covers
/// (a lone last row or column counts twice), the sizes halving downwards as the texture's storage has them. This is
/// done here rather than by the driver, since a software one does it with a shader that it compiles whenever it meets
/// a new kind of texture, which stalls that frame.
void FillSmallerLevels(std::vector<Rgba8> above, int width, int height) {
  for (int level = 1; width > 1 || height > 1; ++level) {
    const int w = std::max(1, width / 2);
    const int h = std::max(1, height / 2);
    std::vector<Rgba8> below(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
      const int rows[] = {std::min(2 * y, height - 1), std::min(2 * y + 1, height - 1)};
      for (int x = 0; x < w; ++x) {
        const int columns[] = {std::min(2 * x, width - 1), std::min(2 * x + 1, width - 1)};
        std::array<int, 4> sum{};
        for (const int row : rows) {
          for (const int column : columns) {
            const Rgba8& texel = above[size_t(row) * width + column];
            sum[0] += texel.r, sum[1] += texel.g, sum[2] += texel.b, sum[3] += texel.a;
          }
        }
        Rgba8& texel = below[size_t(y) * w + x];
        texel.r = uint8_t((sum[0] + 2) / 4);
        texel.g = uint8_t((sum[1] + 2) / 4);
        texel.b = uint8_t((sum[2] + 2) / 4);
        texel.a = uint8_t((sum[3] + 2) / 4);
      }
    }
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, below.data());
    above = std::move(below);
    width = w;
    height = h;
  }
}

/// Uploads what has been pasted since, and clears the whole texture first when nothing is known, unless the first patch
/// covers it.
void FillPasted(const Texture& texture, std::optional<uint32_t> known) {
  const std::vector<TexturePatch> patches = texture.TakePatches();
  const glm::ivec2 size(texture.Width(), texture.Height());
  const bool covered = !patches.empty() && patches[0].corner == glm::ivec2(0) &&
                       glm::ivec2(patches[0].pixels.width, patches[0].pixels.height) == size;
  if (!known && !covered) {
    const std::vector<Rgba8> clear(size_t(size.x) * size.y, kBlack.WithAlpha(0));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
  }
  for (const TexturePatch& patch : patches) {
    const std::vector<Rgba8> pixels = Premultiplied(patch.pixels.pixels);
    glTexSubImage2D(GL_TEXTURE_2D, 0, patch.corner.x, patch.corner.y, patch.pixels.width, patch.pixels.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.data());
  }
  if (texture.GetSampling().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void FillPainted(const Texture& texture) {
  const Bitmap picture = texture.Paint();
  if (picture.width != texture.Width() || picture.height != texture.Height()) {
    throw std::logic_error("A texture was painted at another size than its own");
  }
  std::vector<Rgba8> pixels = Premultiplied(picture.pixels);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  if (texture.GetSampling().mipmaps) FillSmallerLevels(std::move(pixels), picture.width, picture.height);
}

/// Uploads the rows that are newer than `known`; all of them when nothing is.
void Fill(const Texture& texture, std::optional<uint32_t> known) {
  if (texture.IsPasted()) return FillPasted(texture, known);
  if (texture.IsPaintedOnDemand()) return FillPainted(texture);
  int first = 0;
  int end = texture.Height();
  while (known && first < end && !texture.RowChangedSince(first, *known)) ++first;
  while (known && first < end && !texture.RowChangedSince(end - 1, *known)) --end;

  const int width = texture.Width();
  if (texture.IsRenderTexture()) {
    const std::vector<Rgba8> clear(width * (end - first), kBlack.WithAlpha(0));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, end - first, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    if (texture.GetSampling().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    return;
  }
  const std::vector<Rgba8>& source = texture.Pixels().pixels;
  if (!texture.GetSampling().mipmaps) {
    const std::vector<Rgba8> rows = Premultiplied({source.begin() + first * width, source.begin() + end * width});
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, end - first, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    return;
  }
  // Every smaller level is made again from the whole picture.
  std::vector<Rgba8> pixels = Premultiplied(source);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, end - first, GL_RGBA, GL_UNSIGNED_BYTE, &pixels[first * width]);
  FillSmallerLevels(std::move(pixels), width, texture.Height());
}

}  // namespace

TextureStore::TextureStore() : _anisotropic(!IsSoftware() && HasExtension("GL_EXT_texture_filter_anisotropic")) {}

GLuint TextureStore::Bind(const Texture& texture) {
  Entry& entry = _entries[texture];
  entry.lastDrawn = Time::UnscaledNow();
  glBindTexture(GL_TEXTURE_2D, entry.image);
  if (!entry.version) {
    Allocate(texture);
    entry.canBeRemade = !texture.IsRenderTexture() || texture.IsPaintedOnDemand();
  }
  if (entry.version != texture.Version()) Fill(texture, std::exchange(entry.version, texture.Version()));
  return entry.image;
}

void TextureStore::DropDead() {
  _entries.DropDeadAnd([now = Time::UnscaledNow()](const Entry& entry) {
    return entry.canBeRemade && now - entry.lastDrawn > kUnusedSecondsKept;
  });
}

void TextureStore::KeepAll() {
  _entries.DropDead();
  _entries.ForEach([now = Time::UnscaledNow()](Entry& entry) { entry.lastDrawn = now; });
}

void TextureStore::Allocate(const Texture& texture) const {
  const Sampling& sampling = texture.GetSampling();
  const int levels = sampling.mipmaps ? std::bit_width(unsigned(std::max(texture.Width(), texture.Height()))) : 1;
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, texture.Width(), texture.Height());
  SetSampling(sampling);
  if (_anisotropic && sampling.mipmaps && sampling.smooth) glTexParameterf(GL_TEXTURE_2D, kMaxAnisotropy, kAnisotropy);
}

}  // namespace zestivo::gl
