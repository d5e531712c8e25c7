#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/gl/mesh_painter.h"

namespace zestivo::gl {

/// The depth of the scene as the sun sees it. It stays bound to `kShadowUnit`.
///
/// What has not moved since the last frame is kept apart, in a depth of its own that is drawn again only when that set
/// or the map's place changes; each frame starts from a copy of it and adds what moves. The map is the same as one
/// drawn whole, at the cost of a copy rather than of a set's every caster.
class ShadowMap {
 public:
  static constexpr int kTexels = 768;

  ShadowMap();

  void Draw(ShadowFit& fit, MeshPainter& painter);

 private:
  /// Splits the casters by whether each stood just so in the last frame, and tells what those that did are.
  uint64_t SortOut(ShadowFit& fit, std::vector<const Piece*>& still, std::vector<const Piece*>& moving);
  static void DrawCasters(std::vector<const Piece*>& casters, ShadowFit& fit, MeshPainter& painter);

  Image _depth;
  Framebuffer _framebuffer;
  Renderbuffer _stillDepth;
  Framebuffer _stillFramebuffer;
  uint64_t _stillSignature = 0;
  /// Of the last frame's casters, sorted: what each was and where.
  std::vector<uint64_t> _lastPlaces;
};

}  // namespace zestivo::gl
