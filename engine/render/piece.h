#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace zestivo {

/// One section of a mesh, at one place, for one frame.
struct Piece {
  const Mesh* mesh = nullptr;
  size_t section = 0;
  const Material* material = nullptr;
  const MeshRenderer* poser = nullptr;  ///< Set when blend shapes move the vertices.
  Mat4 matrix;
  Color color;
  Bounds bounds;    ///< In the world.
  float depth = 0;  ///< In front of the camera, for sorting.
  bool mirrored = false;
  bool castsShadow = false;
  bool receivesShadow = false;
};

/// Pieces that are drawn with one call.
using PieceBatch = std::span<const Piece* const>;

/// Equal in all that a shadow shows of them.
bool HaveSameShape(const Piece& a, const Piece& b);
/// Equal in all but place, colour and glow.
bool HaveSameLook(const Piece& a, const Piece& b);

/// Reorders `pieces` into as few batches as `alike` allows, the nearest first. The batches point into `pieces`.
std::vector<PieceBatch> Batched(std::vector<const Piece*>& pieces, bool (*alike)(const Piece&, const Piece&));

}  // namespace zestivo
