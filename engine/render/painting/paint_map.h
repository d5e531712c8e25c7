#pragma once

#include <vector>

#include "engine/render/mesh_data.h"

namespace zestivo {

/// Where on a mesh each pixel of its square texture lies.
///
/// Triangles that are mirrored in the texture are taken to share the pixels of others, like the back of a mesh that is
/// mapped from the front. A thin border around every island belongs to it too, so that no seam shows.
class PaintMap {
 public:
  struct Spot {
    Vec3 position;
    int pixel = 0;  ///< An index into `Bitmap::pixels`.
  };

  static constexpr int kTileSize = 16;
  static constexpr int kMostSpotsInATile = kTileSize * kTileSize;

  /// The spots of one small square of the texture.
  struct Tile {
    Bounds bounds;
    int firstRow = 0;
    int rows = 0;
    std::vector<Spot> spots;
  };

  PaintMap(const MeshData& mesh, int textureSize);

  int TextureSize() const { return _textureSize; }
  /// How many pixels can be painted.
  int SpotCount() const { return _spotCount; }
  const std::vector<Tile>& Tiles() const { return _tiles; }

 private:
  int _textureSize;
  int _spotCount = 0;
  std::vector<Tile> _tiles;
};

}  // namespace zestivo
