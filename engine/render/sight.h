#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/frame_geometry.h"
#include "engine/render/piece.h"

namespace zestivo {

/// What one camera sees in one frame, in the order to draw it. It needs no graphics.
class Sight {
 public:
  /// One draw among those that are sorted from far to near: a batch of pieces, or else a run of unlit geometry.
  struct Overlay {
    PieceBatch pieces;
    const FrameGeometry::Run* run = nullptr;
    float depth = 0;
  };

  void Gather(const Camera& camera);

  const Mat4& ViewProjection() const { return _viewProjection; }
  /// Everything on the camera's layers, in view or not: what is out of view may still cast a shadow into it.
  const std::vector<Piece>& AllPieces() const { return _pieces; }
  const std::vector<PieceBatch>& Opaque() const { return _opaqueBatches; }
  const std::vector<Overlay>& Overlays() const { return _overlays; }
  const std::vector<DrawVertex>& RunVertices() const { return _geometry.Vertices(); }
  bool IsEmpty() const { return _opaqueBatches.empty() && _overlays.empty(); }
  /// The part of the viewport, from (0, 0) to (1, 1), outside which nothing is drawn.
  Rect Coverage() const;

 private:
  void AddRenderer(const MeshRenderer& renderer);
  void AddInstances();
  void AddPiece(Piece piece);
  void Sort();
  void SortOverlays();
  float DepthOf(Vec3 point) const { return (_view * Vec4(point, 1)).z; }

  Mat4 _view;
  Mat4 _viewProjection;
  FrameGeometry _geometry;
  std::vector<Piece> _pieces;
  std::vector<const Piece*> _opaque;
  std::vector<const Piece*> _transparent;
  std::vector<const FrameGeometry::Run*> _runs;
  std::vector<PieceBatch> _opaqueBatches;
  std::vector<Overlay> _overlays;
};

}  // namespace zestivo
