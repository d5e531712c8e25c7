/*
 * Collects what one camera can draw and puts it in drawing order. Renderers and instances both
 * become pieces through one gate, which drops what cannot show and works out bounds, depth and
 * shadow flags. Only then are pieces and runs tested against the frustum and sorted, opaque ones
 * into batches and the rest into overlays. The sorted lists point into the pieces and the frame
 * geometry, so they last until the next gathering.
 */
#include "engine/render/sight.h"

#include <algorithm>

#include "engine/render/frustum.h"
#include "engine/scene/node.h"

namespace zestivo {
namespace {

bool IsOpaque(const Piece& piece) { return piece.material->blend == Blend::Opaque; }

/// False for what is scaled to a line or a point, or placed nowhere.
bool HasArea(const Mat4& matrix) {
  // Adds the areas of three faces of the scaled unit cube. Flattening one axis leaves one face, so
  // a flat picture passes, while a line or a point has none.
  const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
  const float area = glm::length(glm::cross(x, y)) + glm::length(glm::cross(y, z)) + glm::length(glm::cross(z, x));
  return area > 1e-12f && std::isfinite(area + glm::length(matrix[3]));
}

}  // namespace

void Sight::Gather(const Camera& camera) {
  // The view comes first because every added piece measures its depth with it.
  _view = camera.ViewMatrix();
  _viewProjection = camera.ProjectionMatrix() * _view;
  _geometry.Gather(camera.GetNode().Position(), camera.GetNode().Rotation(), camera.Lens.layers);

  _pieces.clear();
  MeshRenderer::Live().ForEach([&](const MeshRenderer& renderer) {
    if (camera.Lens.layers & MaskOf(renderer.GetNode().Layer())) AddRenderer(renderer);
  });
  AddInstances();
  Sort();
}

void Sight::AddRenderer(const MeshRenderer& renderer) {
  const Mesh* mesh = renderer.GetMesh().get();
  if (!mesh || renderer.Materials.empty()) return;
  // Batches need equal posers, so a renderer whose weights are all zero gets none and can share a
  // draw with others of its mesh.
  const bool posed = std::ranges::any_of(renderer.BlendWeights(), [](float weight) { return weight != 0; });
  for (size_t section = 0; section < mesh->Sections().size(); ++section) {
    // The last material serves all sections beyond it: with two materials, four sections use 0, 1,
    // 1, 1.
    const Material& material = renderer.Materials[std::min(section, renderer.Materials.size() - 1)];
    AddPiece({.mesh = mesh,
              .section = section,
              .material = &material,
              .poser = posed ? &renderer : nullptr,
              .matrix = renderer.GetNode().WorldMatrix(),
              .color = material.color,
              .castsShadow = renderer.CastsShadow,
              .receivesShadow = renderer.ReceivesShadow});
  }
}

void Sight::AddInstances() {
  const size_t first = _pieces.size();
  for (const FrameGeometry::Instance& instance : _geometry.Instances()) {
    for (size_t section = 0; section < instance.mesh->Sections().size(); ++section) {
      AddPiece({.mesh = instance.mesh,
                .section = section,
                .material = instance.material,
                .matrix = instance.matrix,
                .color = instance.color * instance.material->color,
                .castsShadow = instance.castsShadow});
    }
  }
  // The copies of one source sort as one, or two mingling clouds would cost a draw for each particle.
  for (size_t i = first + 1; i < _pieces.size(); ++i) {
    // The one before has already been levelled, so depths 5, 7, 6 all become 5. The loop starts
    // after the first instance, which must not take the depth of a renderer's piece.
    if (_pieces[i].material == _pieces[i - 1].material) _pieces[i].depth = _pieces[i - 1].depth;
  }
}

void Sight::AddPiece(Piece piece) {
  if (piece.mesh->Sections()[piece.section].indexCount == 0 || !HasArea(piece.matrix)) return;
  if (!IsOpaque(piece) && piece.color.a <= 0) return;

  piece.bounds = Transformed(piece.mesh->GetBounds(), piece.matrix);
  // Opaque pieces sort by their far end, which puts floors and walls after all that stands on and before them.
  piece.depth = IsOpaque(piece) ? Transformed(piece.bounds, _view).max.z : DepthOf(piece.bounds.Center());
  // A mirrored piece has its triangles wound the other way, so it may not share a batch with one
  // that is not.
  piece.mirrored = glm::determinant(glm::mat3(piece.matrix)) < 0;
  piece.castsShadow &= IsOpaque(piece);
  piece.receivesShadow &= piece.material->lit;
  _pieces.push_back(piece);
}

// Must follow the last `AddPiece`, as a growing `_pieces` would move what the pointers here refer
// to.
void Sight::Sort() {
  const Frustum frustum(_viewProjection);
  _opaque.clear();
  _transparent.clear();
  _runs.clear();
  for (const Piece& piece : _pieces) {
    if (frustum.Touches(piece.bounds)) (IsOpaque(piece) ? _opaque : _transparent).push_back(&piece);
  }
  for (const FrameGeometry::Run& run : _geometry.Runs()) {
    if (frustum.Touches(run.bounds)) _runs.push_back(&run);
  }
  _opaqueBatches = Batched(_opaque, HaveSameLook);
  SortOverlays();
}

void Sight::SortOverlays() {
  std::ranges::stable_sort(_transparent, std::greater(), &Piece::depth);
  std::vector<Overlay> sorted;
  // Taken by reference, since the span must point at the element in `_transparent` and not at a
  // copy in the loop.
  for (const Piece* const& piece : _transparent) sorted.push_back({.pieces = {&piece, 1}, .depth = piece->depth});
  for (const FrameGeometry::Run* run : _runs) sorted.push_back({.run = run, .depth = DepthOf(run->bounds.Center())});
  std::ranges::stable_sort(sorted, {}, [](const Overlay& overlay) {
    const bool solid = overlay.run && overlay.run->brush.blend == Blend::Opaque;
    // False sorts before true: what is on top comes last, and before that solid runs precede all
    // that blends. Within each group the farthest comes first.
    return std::tuple(overlay.run && overlay.run->brush.onTop, !solid, -overlay.depth);
  });

  _overlays.clear();
  for (const Overlay& overlay : sorted) {
    Overlay* last = _overlays.empty() ? nullptr : &_overlays.back();
    if (last && !last->run && !overlay.run && HaveSameLook(*last->pieces[0], *overlay.pieces[0])) {
      // Growing by one takes in the right piece because both sorts leave the pieces in the same
      // order, so neighbours here are neighbours in `_transparent`. A run between two pieces ends
      // the batch, or the order from far to near would break.
      last->pieces = {last->pieces.data(), last->pieces.size() + 1};
    } else {
      _overlays.push_back(overlay);
    }
  }
}

Rect Sight::Coverage() const {
  Bounds covered;
  const auto cover = [&](const Bounds& box) {
    for (const Vec3& corner : CornersOf(box)) {
      const Vec4 clip = _viewProjection * Vec4(corner, 1);
      if (clip.w > 0) {
        covered.Include(clip / clip.w);
      } else {
        // A corner level with or behind the camera has no usable projection, so the whole view
        // counts as covered.
        covered = {-kOne, kOne};
      }
    }
  };
  for (const Piece* piece : _opaque) cover(piece->bounds);
  for (const Piece* piece : _transparent) cover(piece->bounds);
  for (const FrameGeometry::Run* run : _runs) cover(run->bounds);

  // Clip coordinates run from -1 to 1, so -0.5 becomes 0.25, and 3 is cut to 1.
  const auto toViewport = [](Vec2 clip) { return glm::clamp(clip * 0.5f + 0.5f, 0.0f, 1.0f); };
  return {toViewport(covered.min), toViewport(covered.max)};
}

}  // namespace zestivo
