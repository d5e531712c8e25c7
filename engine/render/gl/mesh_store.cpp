/*
 * Keeps vertex and index buffers in step with meshes and poses by comparing versions and blend
 * weights, and uploads only on a difference. `Bind` brings the mesh up to date first and then, for
 * a posed piece, switches to a vertex array that holds the blended vertices but borrows the mesh's
 * indices. `BindOutline` relies on that state and swaps only the index buffer. Each bind also
 * stamps the entry with the time, by which `DropDead` judges what has gone unused.
 */
#include "engine/render/gl/mesh_store.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/time.h"
#include "engine/render/mesh_outline.h"

namespace zestivo::gl {
namespace {

/// A vertex as the device keeps it, with its normal and gloss in bytes.
struct DeviceVertex {
  Vec3 position;
  Vec2 uv;
  Rgba8 color;
  // Three bytes here and one of gloss fill a four-byte word, so the vertex needs no padding.
  std::array<int8_t, 3> normal;
  uint8_t gloss;
};

// Maps -1 to -127 and 1 to 127, so zero stays exact and opposite normals stay symmetrical; -128 is
// never produced.
int8_t SignedByte(float value) { return static_cast<int8_t>(std::round(std::clamp(value, -1.0f, 1.0f) * 127)); }

// The vertex array to be fed must already be bound, as OpenGL records attribute pointers in
// whichever one is current.
void UploadVertices(const Buffer& buffer, const std::vector<Vertex>& vertices, GLenum usage) {
  std::vector<DeviceVertex> packed(vertices.size());
  std::ranges::transform(vertices, packed.begin(), [](const Vertex& vertex) {
    // Blending leaves sums that are not of unit length, and the clamp in `SignedByte` would bend a
    // longer one out of its direction.
    const Vec3 normal = Normalized(vertex.normal);
    return DeviceVertex{.position = vertex.position,
                        .uv = vertex.uv,
                        .color = vertex.color,
                        .normal = {SignedByte(normal.x), SignedByte(normal.y), SignedByte(normal.z)},
                        .gloss = static_cast<uint8_t>(std::round(std::clamp(vertex.gloss, 0.0f, 1.0f) * 255))};
  });
  Upload(GL_ARRAY_BUFFER, buffer, packed, usage);
  SetAttribute(MeshStore::kPosition, 3, GL_FLOAT, sizeof(DeviceVertex), offsetof(DeviceVertex, position));
  SetAttribute(MeshStore::kNormal, 3, GL_BYTE, sizeof(DeviceVertex), offsetof(DeviceVertex, normal));
  SetAttribute(MeshStore::kUv, 2, GL_FLOAT, sizeof(DeviceVertex), offsetof(DeviceVertex, uv));
  SetAttribute(MeshStore::kColor, 4, GL_UNSIGNED_BYTE, sizeof(DeviceVertex), offsetof(DeviceVertex, color));
  SetAttribute(MeshStore::kGloss, 1, GL_UNSIGNED_BYTE, sizeof(DeviceVertex), offsetof(DeviceVertex, gloss));
}

/// In two bytes each where the vertices are few enough.
void UploadIndices(const Buffer& buffer, std::span<const uint32_t> indices, GLenum type, GLenum usage) {
  // The copy below cuts each index to 16 bits, so the caller must pass the narrow type only when
  // every index fits.
  if (type == GL_UNSIGNED_INT) return Upload(GL_ELEMENT_ARRAY_BUFFER, buffer, indices, usage);
  const std::vector<uint16_t> narrow(indices.begin(), indices.end());
  Upload(GL_ELEMENT_ARRAY_BUFFER, buffer, narrow, usage);
}

// Adds each shape's offsets, scaled by its weight, to a copy of the mesh: an offset of 0.2 at
// weight 0.5 moves a vertex by 0.1. Weights without a shape, and shapes without a weight, have no
// effect.
std::vector<Vertex> Posed(const Mesh& mesh, const std::vector<float>& weights) {
  std::vector<Vertex> vertices = mesh.Data().vertices;
  for (size_t i = 0; i < std::min(weights.size(), mesh.BlendShapes().size()); ++i) {
    if (weights[i] == 0) continue;
    const BlendShape& shape = mesh.BlendShapes()[i];
    for (size_t v = 0; v < vertices.size(); ++v) {
      vertices[v].position += shape.positions[v] * weights[i];
      vertices[v].normal += shape.normals[v] * weights[i];
    }
  }
  return vertices;
}

}  // namespace

GLenum MeshStore::Bind(const Piece& piece) {
  // Needed for a posed piece too: it refreshes the indices that the pose shares, and keeps the
  // mesh from ageing while only its poses are drawn.
  const Stored& stored = BindMesh(*piece.mesh);
  if (piece.poser) BindPose(*piece.poser);
  // The index buffer binding belongs to the vertex array. An earlier `BindOutline` may have left
  // an outline there, and a pose's array has no indices of its own.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, stored.indices);
  return stored.indexType;
}

// If the mesh has no outlines, the full index buffer from `Bind` stays bound and the section is
// drawn whole.
Mesh::Section MeshStore::BindOutline(const Piece& piece, float tolerance) {
  const Mesh::Section& section = piece.mesh->Sections()[piece.section];
  Stored& stored = _meshes[*piece.mesh];
  std::vector<Outline>& outlines = stored.outlines;
  // A pose moves the vertices that the outline keeps, and what it moves between them (a mouth, an eyelid) casts no
  // shadow of its own.
  if (outlines.empty()) return section;

  Outline& outline = outlines[piece.section];
  // A new outline starts at infinity, so the first finite request builds it. Asked for 1.0, it is
  // built at 0.6 and serves requests down to 0.6; one for 0.5 rebuilds it at 0.3. Coarser requests
  // reuse the finer outline.
  if (outline.tolerance > tolerance) {
    // Finer than is asked for, so that something that grows is not worked over in every frame.
    outline.tolerance = tolerance * 0.6f;
    const std::vector<uint32_t> indices = OutlineIndices(*piece.mesh, section, outline.tolerance);
    outline.indexCount = indices.size();
    UploadIndices(outline.indices, indices, stored.indexType, GL_STATIC_DRAW);
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, outline.indices);
  // The buffer holds this section's outline alone, hence the start at 0 instead of the section's
  // own offset.
  return {0, outline.indexCount};
}

void MeshStore::DropDead() {
  const auto unused = [now = Time::UnscaledNow()](const auto& entry) {
    return now - entry.lastDrawn > kUnusedSecondsKept;
  };
  _meshes.DropDeadAnd(unused);
  _poses.DropDeadAnd(unused);
}

void MeshStore::KeepAll() {
  // Resets the age of every entry, so a `DropDead` soon afterwards drops none for disuse.
  const auto keep = [now = Time::UnscaledNow()](auto& entry) { entry.lastDrawn = now; };
  _meshes.DropDead();
  _meshes.ForEach(keep);
  _poses.DropDead();
  _poses.ForEach(keep);
}

const MeshStore::Stored& MeshStore::BindMesh(const Mesh& mesh) {
  Stored& stored = _meshes[mesh];
  stored.lastDrawn = Time::UnscaledNow();
  // Bound before any upload, because the attribute pointers and the index buffer are recorded in
  // it.
  glBindVertexArray(stored.layout);
  // The stored version is empty in a new entry and so differs from any number, zero included.
  if (stored.version != mesh.Version()) {
    // A version already stored means that the mesh has changed since its first upload, and may
    // well change again.
    const GLenum usage = stored.version ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    UploadVertices(stored.vertices, mesh.Data().vertices, usage);
    // With 65536 vertices the highest index is 65535, the last that fits in two bytes.
    stored.indexType = mesh.Data().vertices.size() <= 0x10000 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    UploadIndices(stored.indices, mesh.Data().indices, stored.indexType, usage);
    // Old outlines index the old vertices and must go. After a change none are made again, which
    // spares reworking them at each new version.
    stored.outlines = std::vector<Outline>(stored.version ? 0 : mesh.Sections().size());
    // Set last, since the usage and the outlines above depend on the version from before.
    stored.version = mesh.Version();
  }
  return stored;
}

void MeshStore::BindPose(const MeshRenderer& poser) {
  const Mesh& mesh = *poser.GetMesh();
  Pose& pose = _poses[poser];
  pose.lastDrawn = Time::UnscaledNow();
  glBindVertexArray(pose.layout);
  // The array is bound before this return because the caller needs it even when nothing changed.
  // The mesh is compared as well, since a renderer may have been given another one.
  if (pose.mesh == mesh.Id() && pose.version == mesh.Version() && pose.weights == poser.BlendWeights()) return;

  pose.mesh = mesh.Id();
  pose.version = mesh.Version();
  pose.weights = poser.BlendWeights();
  UploadVertices(pose.vertices, Posed(mesh, pose.weights), GL_DYNAMIC_DRAW);
}

}  // namespace zestivo::gl
