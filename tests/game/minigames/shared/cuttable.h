/*
 * Gives slicing tests a closed solid with a known extent, on a child node whose name "Cuttable"
 * lets a test recognise it.
 */
#pragma once

#include "engine/physics/colliders.h"
#include "engine/render/mesh_renderer.h"

namespace zestivo {

/// A solid double pyramid, 0.5 across and 1 long in z.
inline Node& AddCuttable(Node& parent, const NodeSettings& settings) {
  MeshData mesh{
      {{{0.25f, 0, 0}}, {{0, 0.25f, 0}}, {{-0.25f, 0, 0}}, {{0, -0.25f, 0}}, {{0, 0, 0.5f}}, {{0, 0, -0.5f}}}};
  // Corners 0 to 3 form the ring, 4 and 5 the tips. The modulo closes the ring from 3 to 0, and
  // the swapped order for tip 5 keeps both halves wound outwards.
  for (uint32_t i = 0; i < 4; ++i) {
    mesh.AddTriangle(i, (i + 1) % 4, 4);
    mesh.AddTriangle((i + 1) % 4, i, 5);
  }
  Node& node = parent.AddChild("Cuttable", settings);
  node.Add<MeshRenderer>({.mesh = MakeMesh(mesh)});
  node.Add<MeshCollider>();
  return node;
}

}  // namespace zestivo
