#include "engine/render/gl/texture_store.h"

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

/// Uploads what has been pasted since, and clears the whole texture first when nothing is known.
void FillPasted(const Texture& texture, std::optional<uint32_t> known) {
  if (!known) {
    const std::vector<Rgba8> clear(size_t(texture.Width()) * texture.Height(), kBlack.WithAlpha(0));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
  }
  for (const TexturePatch& patch : texture.TakePatches()) {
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
  const std::vector<Rgba8> pixels = Premultiplied(picture.pixels);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  if (texture.GetSampling().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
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
  const auto source = texture.Pixels().pixels.begin();
  const std::vector<Rgba8> pixels = texture.IsRenderTexture()
                                        ? std::vector<Rgba8>(width * (end - first), kBlack.WithAlpha(0))
                                        : Premultiplied({source + first * width, source + end * width});
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, end - first, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  if (texture.GetSampling().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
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

void TextureStore::Allocate(const Texture& texture) const {
  const Sampling& sampling = texture.GetSampling();
  const int levels = sampling.mipmaps ? std::bit_width(unsigned(std::max(texture.Width(), texture.Height()))) : 1;
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, texture.Width(), texture.Height());
  SetSampling(sampling);
  if (_anisotropic && sampling.mipmaps && sampling.smooth) glTexParameterf(GL_TEXTURE_2D, kMaxAnisotropy, kAnisotropy);
}

}  // namespace zestivo::gl
