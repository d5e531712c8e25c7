#include "engine/render/gl/texture_store.h"

#include <bit>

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

void Fill(const Texture& texture) {
  const std::vector<Rgba8> pixels = texture.IsRenderTexture()
                                        ? std::vector<Rgba8>(texture.Width() * texture.Height(), kBlack.WithAlpha(0))
                                        : Premultiplied(texture.Pixels().pixels);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  if (texture.GetSampling().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

TextureStore::TextureStore() : _anisotropic(!IsSoftware() && HasExtension("GL_EXT_texture_filter_anisotropic")) {}

GLuint TextureStore::Bind(const Texture& texture) {
  Entry& entry = _entries[texture];
  glBindTexture(GL_TEXTURE_2D, entry.image);
  if (!entry.version) Allocate(texture);
  if (std::exchange(entry.version, texture.Version()) != texture.Version()) Fill(texture);
  return entry.image;
}

void TextureStore::Allocate(const Texture& texture) const {
  const Sampling& sampling = texture.GetSampling();
  const int levels = sampling.mipmaps ? std::bit_width(unsigned(std::max(texture.Width(), texture.Height()))) : 1;
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, texture.Width(), texture.Height());
  SetSampling(sampling);
  if (_anisotropic && sampling.mipmaps && sampling.smooth) glTexParameterf(GL_TEXTURE_2D, kMaxAnisotropy, kAnisotropy);
}

}  // namespace zestivo::gl
