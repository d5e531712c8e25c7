/*
 * Builds the sun's depth map each frame by copying a stored depth of the casters at rest and
 * drawing the others over it. `SortOut` hashes each caster and looks it up among the last frame's
 * hashes, which decides its group and yields a signature for the resting ones. `Draw` redoes the
 * stored depth only when that signature changes.
 */
#include "engine/render/gl/shadow_map.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace zestivo::gl {
namespace {

constexpr PixelRect kWhole{{0, 0}, {ShadowMap::kTexels, ShadowMap::kTexels}};
// The outermost texels stay empty, and stand for everything beyond the map.
constexpr PixelRect kDrawn{{1, 1}, {ShadowMap::kTexels - 2, ShadowMap::kTexels - 2}};

// The added constant keeps zero from mapping to itself, and the later steps spread a change of one
// bit over the whole word.
uint64_t Mixed(uint64_t value) {
  value += 0x9e3779b97f4a7c15;
  value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
  value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
  return value ^ (value >> 31);
}

uint64_t HashOf(const Mat4& matrix, uint64_t hash) {
  float values[16];
  std::memcpy(values, &matrix, sizeof values);
  // Chaining makes the order of the values count. Bits are compared, so 0 and -0 differ, which
  // costs at most a needless redraw.
  for (const float value : values) hash = Mixed(hash ^ std::bit_cast<uint32_t>(value));
  return hash;
}

/// What a caster's shadow depends on: its mesh as it is now, the section and the place.
uint64_t PlaceOf(const Piece& piece) {
  const ObjectId mesh = piece.mesh->Id();
  const uint64_t shape = Mixed((uint64_t(mesh.slot) << 32) ^ mesh.generation) ^ piece.mesh->Version();
  return HashOf(piece.matrix, Mixed(shape) ^ piece.section);
}

}  // namespace

ShadowMap::ShadowMap() {
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, _depth);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, kTexels, kTexels);
  SetSampling({.repeat = false, .mipmaps = false});
  // `sampler2DShadow` needs this mode: a look-up then returns the result of the comparison, not
  // the depth.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  // Leaves the picture unit active, so that later texture binds do not displace the shadow map.
  glActiveTexture(GL_TEXTURE0 + kPictureUnit);

  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);

  glBindRenderbuffer(GL_RENDERBUFFER, _stillDepth);
  // The same format and size as the map, as a depth blit requires matching formats.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT32F, kTexels, kTexels);
  glBindFramebuffer(GL_FRAMEBUFFER, _stillFramebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _stillDepth);
}

void ShadowMap::Draw(ShadowFit& fit, MeshPainter& painter) {
  std::vector<const Piece*> still, moving;
  const uint64_t signature = SortOut(fit, still, moving);
  // A caster that stops is drawn as moving in the frame it arrives, joins the resting set in the
  // next, which redraws that depth, and costs only the copy from the third on.
  if (signature != std::exchange(_stillSignature, signature)) {
    DrawTo(_stillFramebuffer, kWhole);
    Clear(kClear);
    DrawCasters(still, fit, painter);
  }
  DrawTo(_framebuffer, kWhole);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _stillFramebuffer);
  // Overwrites the old map, so no clear is needed before the moving casters are added.
  glBlitFramebuffer(0, 0, kTexels, kTexels, 0, 0, kTexels, kTexels, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  DrawCasters(moving, fit, painter);
}

uint64_t ShadowMap::SortOut(ShadowFit& fit, std::vector<const Piece*>& still, std::vector<const Piece*>& moving) {
  std::vector<uint64_t> places;
  // The sum does not depend on the casters' order.
  uint64_t signature = HashOf(fit.Matrix(), 0);
  for (const Piece* caster : fit.Casters()) {
    const uint64_t place = PlaceOf(*caster);
    places.push_back(place);
    // A pose may change without the mesh or the place changing.
    const bool stood = !caster->poser && std::ranges::binary_search(_lastPlaces, place);
    (stood ? still : moving).push_back(caster);
    // A sum counts two identical casters twice, where an exclusive or would cancel them out.
    if (stood) signature += Mixed(place);
  }
  // Sorted for the next frame's binary search, and stored only now because the loop still looked
  // up the previous list.
  std::ranges::sort(places);
  _lastPlaces = std::move(places);
  return signature;
}

void ShadowMap::DrawCasters(std::vector<const Piece*>& casters, ShadowFit& fit, MeshPainter& painter) {
  if (casters.empty()) return;
  // Keeps casters off the border texels, which look-ups beyond the map are clamped to.
  SetScissor(kDrawn);
  painter.DrawCasters(Batched(casters, HaveSameShape), fit.Matrix(), fit.TexelSize());
}

}  // namespace zestivo::gl
