/*
 * Keeps the ground as a grid of blocks, each holding integer polygons from which its mesh and edge
 * colliders are rebuilt. A cut is subtracted only from the blocks it may reach, and the others
 * keep their geometry. The tolerance and block bounds used in simplifying are static members of
 * BlockSimplification, shared by all blocks and terrains, so they must be set for the right block
 * just before its geometry is rebuilt.
 */
#include "game/minigames/hot_balls/destructible_terrain.h"

#include <cmath>

namespace zestivo::hot_balls {

// Blocks

DestructibleBlock::DestructibleBlock(Look look) : _look(look) {}

// Can be called again: the mesh and renderer are made once, and later calls only swap the
// material.
void DestructibleBlock::SetMaterial(const Material& material) {
  if (!mesh) mesh = std::make_shared<Mesh>(MeshData{});
  if (!meshRenderer) {
    meshRenderer = &GetNode().Add<MeshRenderer>({.mesh = mesh, .material = material, .castsShadow = false});
  }
  meshRenderer->Materials = {material};
  meshRenderer->CastsShadow = false;
}

// The caller must have run UpdateBlockBounds for this block. An empty list is valid and leaves a
// block with no face, walls or colliders. Width and height are those of the whole terrain, not of
// the block.
void DestructibleBlock::UpdateGeometryWithMoreVertices(const std::vector<IntPolygon>& inPolygons, float width,
                                                       float height, float depth) {
  polygons.clear();
  std::vector<Polyline> edges;
  for (const IntPolygon& polygon : inPolygons) {
    IntPolygon kept = BlockSimplification::Execute(polygon, edges);
    if (!kept.empty()) polygons.push_back(std::move(kept));
  }

  // The face, holes and all, so that what is drawn is what collides.
  const Triangulation face = TriangulateWithHoles(polygons);
  // Each wall segment has four vertices of its own, so neighbouring walls keep separate normals. A
  // line of 5 points has 4 segments, which makes 16 vertices and 24 indices.
  size_t sideVertices = 0;
  for (const Polyline& line : edges) sideVertices += 4 * (line.size() - 1);
  MeshData data;
  data.vertices.reserve(face.vertices.size() + sideVertices);
  data.indices.reserve(face.triangles.size() + sideVertices / 4 * 6);
  for (const IntPoint point : face.vertices) {
    const Vec2 at = VectorEx::ToVector2f(point);
    // Dividing by the terrain's full size spreads one texture over all blocks, with no break at
    // the seams.
    data.vertices.push_back(
        {.position = Vec3(at, 0), .normal = -kForward, .uv = {at.x / width, at.y / height}, .color = _look.face});
  }
  // The face looks along -z, towards the camera.
  for (size_t i = 0; i + 2 < face.triangles.size(); i += 3) {
    data.AddTriangle(face.triangles[i], face.triangles[i + 2], face.triangles[i + 1]);
  }

  // Walls face away from the ground, into what was dug.
  for (const Polyline& line : edges) {
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      const Vec2 p = line[i];
      const Vec2 q = line[i + 1];
      const Vec2 along = q - p;
      const float length = std::sqrt(along.x * along.x + along.y * along.y);
      // The normal points to the right of the direction of travel: a segment going up, (0, 1),
      // gets (1, 0). Outlines that run anticlockwise therefore get outward walls. A segment of no
      // length takes the face's normal instead of dividing by zero.
      const Vec3 normal = length > 0 ? Vec3(along.y / length, -along.x / length, 0) : -kForward;
      const auto k = static_cast<uint32_t>(data.vertices.size());
      // The order is p near, p far, q near, q far, as k to k + 3, and the two triangles below rely
      // on it.
      for (const Vec2& end : {p, q}) {
        data.vertices.push_back({.position = Vec3(end, 0), .normal = normal, .color = _look.wallNear, .gloss = 0.2f});
        data.vertices.push_back(
            {.position = Vec3(end, depth), .normal = normal, .color = _look.wallFar, .gloss = 0.1f});
      }
      data.AddTriangle(k, k + 2, k + 1);
      data.AddTriangle(k + 2, k + 3, k + 1);
    }
  }
  if (!mesh) mesh = std::make_shared<Mesh>(MeshData{});
  // The contents are replaced inside the same mesh object, which the renderer was given in
  // SetMaterial.
  mesh->Replace({data});
  UpdateColliders(edges);
}

// Matches colliders to lines by index and reuses what exists. Going from three lines to one
// destroys the last two colliders and gives the first new points.
void DestructibleBlock::UpdateColliders(const std::vector<Polyline>& edgesList) {
  while (colliders.size() > edgesList.size()) {
    if (EdgeCollider2D* surplus = colliders.back().Get()) {
      surplus->SetEnabled(false);
      surplus->Destroy();
    }
    colliders.pop_back();
  }
  for (size_t i = 0; i < edgesList.size(); ++i) {
    if (i < colliders.size()) {
      colliders[i]->SetPoints(edgesList[i]);
    } else {
      colliders.emplace_back(&GetNode().Add<EdgeCollider2D>({.points = edgesList[i]}));
    }
  }
}

// Terrain

DestructibleTerrain::DestructibleTerrain(const Settings& settings)
    : material(settings.material),
      _look(settings.look),
      blockSize(settings.blockSize),
      simplifyEpsilonPercent(settings.simplifyEpsilonPercent),
      resolutionX(settings.resolutionX),
      resolutionY(settings.resolutionY),
      depth(settings.depth) {}

// At 2 percent and a block size of 1 the tolerance is 0.02 units, scaled to integers and cut to a
// whole number. It is set again before each cut because another terrain may have changed it.
void DestructibleTerrain::RefreshEpsilon() const {
  BlockSimplification::epsilon = static_cast<int64_t>(static_cast<double>(simplifyEpsilonPercent) / 100 *
                                                      static_cast<double>(blockSize) * kIntScale);
}

void DestructibleTerrain::OnCreate() {
  RefreshEpsilon();
  width = static_cast<float>(resolutionX) * blockSize;
  height = static_cast<float>(resolutionY) * blockSize;
  // Initialize reads this, width and height, so all three come first.
  blockSizeScaled = VectorEx::float2int64(blockSize);
  Initialize();
}

void DestructibleTerrain::Initialize() {
  blocks.assign(static_cast<size_t>(resolutionX) * resolutionY, {});
  const int64_t s = blockSizeScaled;
  for (int x = 0; x < resolutionX; ++x) {
    for (int y = 0; y < resolutionY; ++y) {
      // Anticlockwise from the top left corner, in terrain units, so the block nodes need no
      // offset of their own.
      const IntPolygon square{{x * s, (y + 1) * s}, {x * s, y * s}, {(x + 1) * s, y * s}, {(x + 1) * s, (y + 1) * s}};
      DestructibleBlock& block = CreateBlock();
      // Rows follow one another: in a grid 10 wide, block (3, 2) is at index 23. Block() uses the
      // same formula.
      blocks[x + resolutionX * y] = &block;
      UpdateBlockBounds(x, y);
      block.UpdateGeometryWithMoreVertices({square}, width, height, depth);
    }
  }
}

DestructibleBlock& DestructibleTerrain::CreateBlock() {
  Node& node = GetNode().AddChild("DestructableBlock");
  auto& block = node.Add<DestructibleBlock>(_look);
  block.SetMaterial(material);
  return block;
}

// On the terrain's rim the bounds reach one block further out. In a row of 10, block 0 spans -1 to
// 1, block 3 spans 3 to 4 and block 9 spans 9 to 11, in block sides. Seams between blocks thus lie
// on the bounds, while the terrain's outer edge does not.
void DestructibleTerrain::UpdateBlockBounds(int x, int y) const {
  const int64_t s = blockSizeScaled;
  BlockSimplification::currentLowerPoint = {s * (x == 0 ? -1 : x), s * (y == 0 ? -1 : y)};
  BlockSimplification::currentUpperPoint = {s * (x + 1 == resolutionX ? resolutionX + 1 : x + 1),
                                            s * (y + 1 == resolutionY ? resolutionY + 1 : y + 1)};
}

Vec2 DestructibleTerrain::GetPositionOffset() const {
  const Vec3 position = GetNode().Position();
  return {position.x, position.y};
}

void DestructibleTerrain::ExecuteClip(IClip& clip) {
  RefreshEpsilon();
  const IntPolygon cut = clip.GetVertices();
  const ClipBounds bounds = clip.GetBounds();
  // Turns the box into a range of blocks, clamped to the grid. With a block size of 1, a box from
  // 2.4 to 4.1 covers columns 2 to 4.
  const int fromX = std::max(0, static_cast<int>(bounds.lowerPoint.x / blockSize));
  const int toX = std::min(resolutionX - 1, static_cast<int>(bounds.upperPoint.x / blockSize));
  const int fromY = std::max(0, static_cast<int>(bounds.lowerPoint.y / blockSize));
  const int toY = std::min(resolutionY - 1, static_cast<int>(bounds.upperPoint.y / blockSize));
  if (fromX > resolutionX - 1 || fromY > resolutionY - 1 || toX < 0 || toY < 0) return;
  // A box wholly left of or below the grid truncates to block 0 as well.
  if (bounds.upperPoint.x < 0 || bounds.upperPoint.y < 0) return;
  bool reached = false;
  const std::vector<IntPolygon> cuts{cut};
  for (int x = fromX; x <= toX; ++x) {
    for (int y = fromY; y <= toY; ++y) {
      const Vec2 centre{(static_cast<float>(x) + 0.5f) * blockSize, (static_cast<float>(y) + 0.5f) * blockSize};
      if (!clip.CheckBlockOverlapping(centre, blockSize)) continue;
      DestructibleBlock& block = Block(x, y);
      // A block that is dug away stays empty and does not count as reached.
      if (block.Polygons().empty()) continue;
      const std::vector<IntPolygon> left = Difference(block.Polygons(), cuts);
      // Must precede the rebuild, since the bounds still hold the last block handled.
      UpdateBlockBounds(x, y);
      block.UpdateGeometryWithMoreVertices(left, width, height, depth);
      reached = true;
    }
  }
  // Goes up once for each cut, however many blocks it changed.
  if (reached) ++_cutCount;
}

// The points lie on the circle and the first is not repeated at the end. With 4 segments they fall
// below, left, above and right of the centre.
IntPolygon CircleOutline(Vec2 centre, float radius, int segmentCount) {
  IntPolygon outline;
  outline.reserve(segmentCount);
  for (int i = 0; i < segmentCount; ++i) {
    const float angle = Radians(-360.0f / static_cast<float>(segmentCount) * static_cast<float>(i) - 90);
    outline.push_back(VectorEx::ToVector2i(centre + radius * Vec2(std::cos(angle), std::sin(angle))));
  }
  return outline;
}

}  // namespace zestivo::hot_balls
