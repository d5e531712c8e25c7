#include "engine/render/gl/mesh_store.h"

#include <cstddef>

#include "engine/render/mesh_outline.h"

namespace zestivo::gl {
namespace {

void UploadVertices(const Buffer& buffer, const std::vector<Vertex>& vertices, GLenum usage) {
  Upload(GL_ARRAY_BUFFER, buffer, vertices, usage);
  SetAttribute(MeshStore::kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  SetAttribute(MeshStore::kNormal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
  SetAttribute(MeshStore::kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  SetAttribute(MeshStore::kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  SetAttribute(MeshStore::kGloss, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, gloss));
}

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

void MeshStore::Bind(const Piece& piece) {
  const Stored& stored = BindMesh(*piece.mesh);
  if (piece.poser) BindPose(*piece.poser);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, stored.indices);
}

Mesh::Section MeshStore::BindOutline(const Piece& piece, float tolerance) {
  const Mesh::Section& section = piece.mesh->Sections()[piece.section];
  std::vector<Outline>& outlines = _meshes[*piece.mesh].outlines;
  if (piece.poser || outlines.empty()) return section;

  Outline& outline = outlines[piece.section];
  if (outline.tolerance > tolerance) {
    // Finer than is asked for, so that something that grows is not worked over in every frame.
    outline.tolerance = tolerance * 0.6f;
    const std::vector<uint32_t> indices = OutlineIndices(*piece.mesh, section, outline.tolerance);
    outline.indexCount = indices.size();
    Upload(GL_ELEMENT_ARRAY_BUFFER, outline.indices, indices, GL_STATIC_DRAW);
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, outline.indices);
  return {0, outline.indexCount};
}

void MeshStore::DropDead() {
  _meshes.DropDead();
  _poses.DropDead();
}

const MeshStore::Stored& MeshStore::BindMesh(const Mesh& mesh) {
  Stored& stored = _meshes[mesh];
  glBindVertexArray(stored.layout);
  if (stored.version != mesh.Version()) {
    const GLenum usage = stored.version ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    UploadVertices(stored.vertices, mesh.Data().vertices, usage);
    Upload(GL_ELEMENT_ARRAY_BUFFER, stored.indices, mesh.Data().indices, usage);
    stored.outlines = std::vector<Outline>(stored.version ? 0 : mesh.Sections().size());
    stored.version = mesh.Version();
  }
  return stored;
}

void MeshStore::BindPose(const MeshRenderer& poser) {
  const Mesh& mesh = *poser.GetMesh();
  Pose& pose = _poses[poser];
  glBindVertexArray(pose.layout);
  if (pose.mesh == mesh.Id() && pose.version == mesh.Version() && pose.weights == poser.BlendWeights()) return;

  pose.mesh = mesh.Id();
  pose.version = mesh.Version();
  pose.weights = poser.BlendWeights();
  UploadVertices(pose.vertices, Posed(mesh, pose.weights), GL_DYNAMIC_DRAW);
}

}  // namespace zestivo::gl
