#pragma once

#include <optional>

#include "engine/render/gl/gl.h"
#include "engine/render/object_cache.h"
#include "engine/render/piece.h"

namespace zestivo::gl {

/// The device's copy of every mesh that has been drawn, and of every pose that blend shapes have given one.
class MeshStore {
 public:
  /// The attributes that `Bind` feeds. Those from `kFirstFreeAttribute` on are the caller's.
  enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kGloss, kFirstFreeAttribute };

  /// Uploads what is new or has changed, and binds the piece's vertex array.
  void Bind(const Piece& piece);
  /// After `Bind`, for a shadow: switches to fewer triangles that are within `tolerance` of the piece's, in the mesh's
  /// own units, and returns which to draw.
  Mesh::Section BindOutline(const Piece& piece, float tolerance);
  void DropDead();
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
    std::optional<uint32_t> version;
    std::vector<Outline> outlines;  ///< One for each section; none for a mesh that has been seen to change.
  };
  struct Pose {
    VertexArray layout;
    Buffer vertices;
    ObjectId mesh;
    uint32_t version = 0;
    std::vector<float> weights;
  };

  const Stored& BindMesh(const Mesh& mesh);
  void BindPose(const MeshRenderer& poser);

  ObjectCache<Stored> _meshes;
  ObjectCache<Pose> _poses;
};

}  // namespace zestivo::gl
