/*
 * Draws batches of pieces as instances, either as shadow casters or with their materials.
 * `SetLighting` comes before `Draw`, which chooses its program by the flags kept there.
 * `BindGeometry` comes before `Submit`, which needs the index type it stores. A batch holds at
 * least one piece, and the first one speaks for all in mesh, material and mirroring; matrix,
 * colour and glow are per instance.
 */
#include "engine/render/gl/mesh_painter.h"

#include <cstddef>

#include "engine/render/gl/mesh_shaders.h"

namespace zestivo::gl {
namespace {

/// How far, in texels, a caster's shape may be from the true one.
constexpr float kShadowTolerance = 0.8f;

// The length of a matrix column is the scale along that axis.
float LargestScale(PieceBatch batch) {
  float largest = 0;
  for (const Piece* piece : batch) {
    for (int axis = 0; axis < 3; ++axis) largest = std::max(largest, glm::length(piece->matrix[axis]));
  }
  return largest;
}

}  // namespace

void MeshPainter::DrawCasters(std::span<const PieceBatch> batches, const Mat4& matrix, float texelSize) {
  if (!_casterProgram) _casterProgram.emplace("", kCasterVertexShader, kCasterFragmentShader);
  _casterProgram->Use();
  _casterProgram->Set("uMatrix", matrix);
  SetBlend(Blend::Opaque);
  for (const PieceBatch batch : batches) {
    BindGeometry(batch);
    // The tolerance is turned from the world into the mesh's own units, by the largest piece so
    // that no smaller one exceeds it: 0.8 texels of 0.05 at a scale of 2 allow 0.02.
    Submit(_device.meshes.BindOutline(*batch[0], kShadowTolerance * texelSize / LargestScale(batch)), batch.size());
  }
}

void MeshPainter::SetLighting(const Lighting& lighting, bool shadows, bool fog) {
  Upload(GL_UNIFORM_BUFFER, _lighting, std::span(&lighting, 1), GL_STREAM_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, kLightingBinding, _lighting);
  _shadows = shadows;
  _fog = fog;
}

void MeshPainter::Draw(PieceBatch batch) {
  const Piece& piece = *batch[0];
  const Material& material = *piece.material;
  const Program& program = ProgramFor(piece);
  program.Use();
  program.Set("uGloss", material.gloss);
  program.Set("uOpaque", material.blend == Blend::Opaque);
  program.Set("uCovers", material.blend != Blend::Additive);
  if (material.texture) {
    _device.textures.Bind(*material.texture);
    program.Set("uUvPlacement", Vec4(material.uvScale, material.uvOffset));
    program.Set("uLevelBias", _device.textures.LevelBias());
  }
  SetBlend(material.blend);
  BindGeometry(batch);

  const Mesh::Section& section = piece.mesh->Sections()[piece.section];
  const float normalSign = piece.mirrored ? -1 : 1;
  // Follows `BindGeometry`, which has switched culling off for double-sided materials. Unlit ones
  // stay that way and draw both sides in a single pass.
  if (material.doubleSided && material.lit) {
    // The backs have their own light, and the far wall of a glass must go first.
    glEnable(GL_CULL_FACE);
    // Leaves only the backs, lit with the normal turned round. Culling goes back to `GL_BACK`
    // afterwards, which later draws count on.
    glCullFace(GL_FRONT);
    program.Set("uNormalSign", -normalSign);
    Submit(section, batch.size());
    glCullFace(GL_BACK);
  }
  program.Set("uNormalSign", normalSign);
  Submit(section, batch.size());
}

const Program& MeshPainter::ProgramFor(const Piece& piece) {
  const bool lit = piece.material->lit;
  const bool textured = piece.material->texture != nullptr;
  const bool shadowed = _shadows && piece.receivesShadow;
  // Each flag is one bit: lit, shadowed and foggy without a texture is 1 + 4 + 8 = 13.
  std::optional<Program>& program = _programs[lit | textured << 1 | shadowed << 2 | _fog << 3];
  if (!program) {
    program.emplace(Define("LIT", lit) + Define("TEXTURED", textured) + Define("SHADOWED", shadowed) +
                        Define("FOGGY", _fog) + Define("SOFTWARE", _device.software) + kLightingBlock,
                    kMeshVertexShader, kMeshFragmentShader);
  }
  return *program;
}

void MeshPainter::BindGeometry(PieceBatch batch) {
  const Piece& first = *batch[0];
  _indexType = _device.meshes.Bind(first);
  glEnable(GL_DEPTH_TEST);
  // Mirroring reverses the order in which a triangle's corners run, so the front must be named the
  // other way round.
  glFrontFace(first.mirrored ? GL_CCW : GL_CW);
  SetEnabled(GL_CULL_FACE, !first.material->doubleSided);

  _instances.clear();
  for (const Piece* piece : batch) {
    // Transposing lets three attributes carry the upper rows; the fourth row of an affine matrix
    // is 0, 0, 0, 1 and is not sent.
    _instances.push_back({glm::mat3x4(glm::transpose(piece->matrix)), ToVec4(piece->color), piece->material->glow});
  }
  Upload(GL_ARRAY_BUFFER, _instanceBuffer, _instances, GL_STREAM_DRAW);
  GLuint location = MeshStore::kFirstFreeAttribute;
  // Steps 16 bytes at a time: three rows of the matrix, the colour, then glow as a single number.
  for (size_t offset = 0; offset < sizeof(Instance); offset += sizeof(Vec4), ++location) {
    SetAttribute(location, offset < offsetof(Instance, glow) ? 4 : 1, GL_FLOAT, sizeof(Instance), offset);
    // Moves on once per instance rather than per vertex.
    glVertexAttribDivisor(location, 1);
  }
}

void MeshPainter::Submit(Mesh::Section indices, size_t instances) {
  // The draw call wants an offset in bytes: index 300 lies at 600 with 16-bit indices and at 1200
  // with 32-bit ones.
  const size_t indexSize = _indexType == GL_UNSIGNED_SHORT ? sizeof(uint16_t) : sizeof(uint32_t);
  glDrawElementsInstanced(GL_TRIANGLES, indices.indexCount, _indexType,
                          reinterpret_cast<const void*>(indices.firstIndex * indexSize), instances);
  _device.CountDraw(indices.indexCount * instances);
}

}  // namespace zestivo::gl
