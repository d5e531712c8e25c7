#pragma once

#include <array>
#include <optional>

#include "engine/render/gl/device.h"
#include "engine/render/gl/lighting.h"
#include "engine/render/gl/program.h"

namespace zestivo::gl {

/// Draws batches of pieces into the bound framebuffer, each with one instanced call.
class MeshPainter {
 public:
  explicit MeshPainter(Device& device) : _device(device) {}

  /// Depth only, as the sun sees them through `matrix`.
  void DrawCasters(std::span<const PieceBatch> batches, const Mat4& matrix, float texelSize);

  /// For the calls to `Draw` that follow.
  void SetLighting(const Lighting& lighting, bool shadows, bool fog);
  void Draw(PieceBatch batch);

 private:
  struct Instance {
    glm::mat3x4 rows;
    Vec4 tint;
    float glow;
  };

  /// Compiled when first needed.
  const Program& ProgramFor(const Piece& piece);
  void BindGeometry(PieceBatch batch);
  void Submit(Mesh::Section indices, size_t instances);

  Device& _device;
  std::array<std::optional<Program>, 16> _programs;
  std::optional<Program> _casterProgram;
  Buffer _lighting;
  Buffer _instanceBuffer;
  std::vector<Instance> _instances;
  GLenum _indexType = GL_UNSIGNED_INT;  ///< Of the geometry bound last.
  bool _shadows = false;
  bool _fog = false;
};

}  // namespace zestivo::gl
