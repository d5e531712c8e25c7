#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_vertex.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/layer.h"
#include "engine/scene/roster.h"

namespace zestivo {

/// What unlit geometry in the world is drawn with. It is seen from both sides and has nothing to do with shadows.
struct WorldBrush {
  TexturePtr texture;
  Paint paint = Paint::Picture;
  Blend blend = Blend::Alpha;
  bool onTop = false;  ///< Shows through whatever stands before it.

  bool operator==(const WorldBrush&) const = default;
};

/// Geometry that is made anew for each camera and frame: particles, trails, 3D text. Everything is in world space.
/// Shapes that one source adds in a row with the same brush are one draw, in the order given; such runs are sorted from
/// far to near among all that is transparent.
class FrameGeometry {
 public:
  struct Instance {
    const Mesh* mesh;
    const Material* material;
    Mat4 matrix;
    Color color;
    bool castsShadow;
  };
  struct Run {
    WorldBrush brush;
    Bounds bounds;
    size_t firstVertex = 0;
    size_t vertexCount = 0;
  };

  /// Of the camera that is drawing.
  Vec3 EyePosition() const { return _eyePosition; }
  Quat EyeRotation() const { return _eyeRotation; }

  /// A copy of a mesh, shaded like any other; `color` multiplies the material's. All copies are drawn together.
  /// The mesh and the material must outlive the frame: pass members, not temporaries.
  void AddInstance(const Mesh& mesh, const Material& material, const Mat4& matrix, Color color = kWhite,
                   bool castsShadow = false);
  /// A quad that faces the camera, turned anticlockwise by `degrees`.
  void AddBillboard(const WorldBrush& brush, Vec3 center, Vec2 size, float degrees, Color color,
                    const Rect& uv = kWholeTexture);
  void AddQuad(const WorldBrush& brush, const Quad& quad) { AddTriangles(brush, TrianglesOf(quad)); }
  /// Three vertices for each triangle.
  void AddTriangles(const WorldBrush& brush, std::span<const DrawVertex> vertices);

  // For the renderer

  /// Replaces the contents with what the live sources on those layers add.
  void Gather(Vec3 eyePosition, Quat eyeRotation, LayerMask layers);
  void Clear();
  const std::vector<Instance>& Instances() const { return _instances; }
  const std::vector<Run>& Runs() const { return _runs; }
  const std::vector<DrawVertex>& Vertices() const { return _vertices; }

 private:
  Vec3 _eyePosition;
  Quat _eyeRotation = kNoRotation;
  std::vector<Instance> _instances;
  std::vector<Run> _runs;
  std::vector<DrawVertex> _vertices;
  bool _runIsOpen = false;
};

/// Something that makes its geometry frame by frame. It is shown for as long as it is in `Live`.
class GeometrySource {
 public:
  static Roster<GeometrySource>& Live();

  /// The layer by which cameras choose it; usually its node's.
  virtual int Layer() const = 0;
  /// Called only for frames that are drawn, once for each camera, so it must change nothing that the game can see.
  virtual void Draw(FrameGeometry& geometry) = 0;

 protected:
  ~GeometrySource() = default;
};

}  // namespace zestivo
