#include "engine/render/gl/shadow_map.h"

namespace zestivo::gl {

ShadowMap::ShadowMap() {
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, _depth);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, kTexels, kTexels);
  SetSampling({.repeat = false, .mipmaps = false});
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glActiveTexture(GL_TEXTURE0 + kPictureUnit);

  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
}

void ShadowMap::Draw(ShadowFit& fit, MeshPainter& painter) {
  DrawTo(_framebuffer, {{0, 0}, {kTexels, kTexels}});
  Clear(kClear);
  // The outermost texels stay empty, and stand for everything beyond the map.
  SetScissor({{1, 1}, {kTexels - 2, kTexels - 2}});
  painter.DrawCasters(Batched(fit.Casters(), HaveSameShape), fit.Matrix(), fit.TexelSize());
}

}  // namespace zestivo::gl
