#pragma once

#include <memory>
#include <vector>

#include "engine/physics2d/collider_2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "game/minigames/hot_balls/block_geometry.h"

namespace zestivo::hot_balls {

/// The box of a cut, in terrain units.
struct ClipBounds {
  Vec2 lowerPoint{0};
  Vec2 upperPoint{0};
};

/// Anything that cuts the terrain. The terrain asks for the outline first, then the box, then block by block whether
/// the cut may reach it.
class IClip {
 public:
  virtual ClipBounds GetBounds() const = 0;
  virtual IntPolygon GetVertices() = 0;
  /// For the block of side `size` centred at `p`.
  virtual bool CheckBlockOverlapping(Vec2 p, float size) const = 0;

 protected:
  ~IClip() = default;
};

/// One square of the terrain, with what is left of it: drawn as a slab with walls along its dug outline, and solid to
/// flat physics along the same outline.
class DestructibleBlock final : public Component {
 public:
  /// The colours of the slab: its face, and its walls from the face to the back.
  struct Look {
    Color face = kWhite;
    Color wallNear = kWhite;
    Color wallFar = kWhite;
  };

  explicit DestructibleBlock(Look look);

  void SetMaterial(const Material& material);
  /// Simplifies the polygons, keeps what is left of them and rebuilds the mesh and the colliders.
  void UpdateGeometryWithMoreVertices(const std::vector<IntPolygon>& inPolygons, float width, float height,
                                      float depth);
  void UpdateColliders(const std::vector<Polyline>& edgesList);

  const std::vector<IntPolygon>& Polygons() const { return polygons; }
  const std::vector<Ref<EdgeCollider2D>>& Colliders() const { return colliders; }
  MeshPtr GetMesh() const { return mesh; }

 private:
  Look _look;
  std::vector<IntPolygon> polygons;
  std::vector<Ref<EdgeCollider2D>> colliders;
  std::shared_ptr<Mesh> mesh;
  Ref<MeshRenderer> meshRenderer;
};

/// Diggable ground: a grid of blocks in the node's x-y plane, from its position rightwards and upwards. Keep the node
/// unrotated and unscaled.
class DestructibleTerrain final : public Component {
 public:
  struct Settings {
    Material material;
    DestructibleBlock::Look look;
    float blockSize = 1;
    float simplifyEpsilonPercent = 2;
    int resolutionX = 10;
    int resolutionY = 10;
    float depth = 1;
  };

  explicit DestructibleTerrain(const Settings& settings);

  void Initialize();
  DestructibleBlock& CreateBlock();
  void UpdateBlockBounds(int x, int y) const;
  /// The node's world position, in the plane.
  Vec2 GetPositionOffset() const;
  void ExecuteClip(IClip& clip);

  float BlockSize() const { return blockSize; }
  int ResolutionX() const { return resolutionX; }
  int ResolutionY() const { return resolutionY; }
  float Width() const { return width; }
  float Height() const { return height; }
  float Depth() const { return depth; }
  DestructibleBlock& Block(int x, int y) const { return *blocks.at(x + resolutionX * y); }
  /// How many cuts have reached a block.
  int CutCount() const { return _cutCount; }

 private:
  void OnCreate() override;
  void RefreshEpsilon() const;

  Material material;
  DestructibleBlock::Look _look;
  float blockSize;
  float simplifyEpsilonPercent;
  int resolutionX;
  int resolutionY;
  float depth;
  float width = 0;
  float height = 0;
  int64_t blockSizeScaled = 0;
  std::vector<Ref<DestructibleBlock>> blocks;
  int _cutCount = 0;
};

/// A circle's outline of `segmentCount` points, starting below the centre and going clockwise.
IntPolygon CircleOutline(Vec2 centre, float radius, int segmentCount);

}  // namespace zestivo::hot_balls
