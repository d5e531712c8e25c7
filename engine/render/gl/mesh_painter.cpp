#include "engine/render/gl/mesh_painter.h"

#include <cstddef>

#include "engine/render/gl/mesh_shaders.h"

namespace zestivo::gl {

void MeshPainter::DrawCasters(std::span<const PieceBatch> batches, const Mat4& matrix) {
  if (!_casterProgram) _casterProgram.emplace("", kCasterVertexShader, kCasterFragmentShader);
  _casterProgram->Use();
  _casterProgram->Set("uMatrix", matrix);
  SetBlend(Blend::Opaque);
  for (const PieceBatch batch : batches) {
    BindGeometry(batch);
    Submit(batch);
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
  program.Set("uHandedness", piece.mirrored ? -1.0f : 1.0f);
  program.Set("uBlend", Vec4(material.blend == Blend::Opaque, material.blend != Blend::Additive, 0, 0));
  if (material.texture) {
    _device.textures.Bind(*material.texture);
    program.Set("uUvPlacement", Vec4(material.uvScale, material.uvOffset));
    program.Set("uLevelBias", _device.textures.LevelBias());
  }
  SetBlend(material.blend);
  BindGeometry(batch);

  if (material.doubleSided && material.blend == Blend::Alpha) {
    // The far wall of a glass goes first.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    Submit(batch);
    glCullFace(GL_BACK);
  }
  Submit(batch);
}

const Program& MeshPainter::ProgramFor(const Piece& piece) {
  const bool lit = piece.material->lit;
  const bool textured = piece.material->texture != nullptr;
  const bool shadowed = _shadows && piece.receivesShadow;
  std::optional<Program>& program = _programs[lit | textured << 1 | shadowed << 2 | _fog << 3];
  if (!program) {
    program.emplace(Define("LIT", lit) + Define("TEXTURED", textured) + Define("SHADOWED", shadowed) +
                        Define("FOGGY", _fog) + kLightingBlock,
                    kMeshVertexShader, kMeshFragmentShader);
  }
  return *program;
}

void MeshPainter::BindGeometry(PieceBatch batch) {
  const Piece& first = *batch[0];
  _device.meshes.Bind(first);
  glEnable(GL_DEPTH_TEST);
  glFrontFace(first.mirrored ? GL_CCW : GL_CW);
  SetEnabled(GL_CULL_FACE, !first.material->doubleSided);

  _instances.clear();
  for (const Piece* piece : batch) {
    _instances.push_back({glm::mat3x4(glm::transpose(piece->matrix)), ToVec4(piece->color), piece->material->glow});
  }
  Upload(GL_ARRAY_BUFFER, _instanceBuffer, _instances, GL_STREAM_DRAW);
  GLuint location = MeshStore::kFirstFreeAttribute;
  for (size_t offset = 0; offset < sizeof(Instance); offset += sizeof(Vec4), ++location) {
    SetAttribute(location, offset < offsetof(Instance, glow) ? 4 : 1, GL_FLOAT, sizeof(Instance), offset);
    glVertexAttribDivisor(location, 1);
  }
}

void MeshPainter::Submit(PieceBatch batch) {
  const Mesh::Section& section = batch[0]->mesh->Sections()[batch[0]->section];
  glDrawElementsInstanced(GL_TRIANGLES, section.indexCount, GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(section.firstIndex * sizeof(uint32_t)), batch.size());
  _device.CountDraw(section.indexCount * batch.size());
}

}  // namespace zestivo::gl
