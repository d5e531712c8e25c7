#pragma once

#include <optional>

#include "engine/render/gl/gl.h"
#include "engine/render/object_cache.h"
#include "engine/render/piece.h"

namespace zestivo::gl {

/// The device's copy of every mesh that has been drawn lately, and of every pose that blend shapes have given one.
class MeshStore {
 public:
  /// The attributes that `Bind` feeds. Those from `kFirstFreeAttribute` on are the caller's.
  enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kGloss, kFirstFreeAttribute };

  /// Uploads what is new or has changed, binds the piece's vertex array, and returns the type of its indices.
  GLenum Bind(const Piece& piece);
  /// After `Bind`, for a shadow: switches to fewer triangles that are within `tolerance` of the piece's, in the mesh's
  /// own units, and returns which to draw. The indices are of the same type; a posed piece keeps its pose.
  Mesh::Section BindOutline(const Piece& piece, float tolerance);
  /// Drops the copies of meshes that are gone or have not been drawn for a while.
  void DropDead();
  /// Counts every copy as drawn now, and drops only those of meshes that are gone.
  void KeepAll();
  int Count() const { return _meshes.Count(); }

 private:
  struct Outline {
    Buffer indices;
    uint32_t indexCount = 0;
    float tolerance = kInfinity;
  };
  struct Stored {
    VertexArray layout;
    Buffer vertices;
    Buffer indices;
    GLenum indexType = GL_UNSIGNED_INT;
    std::optional<uint32_t> version;
    std::vector<Outline> outlines;  ///< One for each section; none for a mesh that has been seen to change.
    double lastDrawn = 0;
  };
  struct Pose {
    VertexArray layout;
    Buffer vertices;
    ObjectId mesh;
    uint32_t version = 0;
    std::vector<float> weights;
    double lastDrawn = 0;
  };

  const Stored& BindMesh(const Mesh& mesh);
  void BindPose(const MeshRenderer& poser);

  ObjectCache<Stored> _meshes;
  ObjectCache<Pose> _poses;
};

}  // namespace zestivo::gl
