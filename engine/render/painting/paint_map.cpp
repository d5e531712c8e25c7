/*
 * Works out the mesh position under each texture pixel by rasterizing the triangles in texture
 * space. The constructor fills one grid for the whole texture, grows its islands, then cuts it
 * into tiles whose bounds let a user pass over distant ones. Pixels that no triangle or border
 * reaches stay empty and give no spot.
 */
#include "engine/render/painting/paint_map.h"

namespace zestivo {
namespace {

constexpr int kBorder = 2;

/// For each pixel, row by row.
using Places = std::vector<std::optional<Vec3>>;

/// Positive when the corners run clockwise, as those of a front face do.
float Area(Vec2 a, Vec2 b, Vec2 c) { return (c.x - a.x) * (b.y - a.y) - (b.x - a.x) * (c.y - a.y); }

void AddTriangle(Places& places, int size, const Vertex& a, const Vertex& b, const Vertex& c) {
  const float area = Area(a.uv, b.uv, c.uv);
  // Skips mirrored and flat triangles, and NaN coordinates too, since the test is negated. Corners
  // (0,0), (0,1), (1,0) give 1 and are kept.
  if (!(area > 0)) return;
  const auto pixelOf = [size](Vec2 uv) { return glm::ivec2(glm::clamp(uv * Vec2(size), Vec2(0), Vec2(size - 1))); };
  const glm::ivec2 first = pixelOf(glm::min(a.uv, glm::min(b.uv, c.uv)));
  const glm::ivec2 last = pixelOf(glm::max(a.uv, glm::max(b.uv, c.uv)));
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const Vec2 uv = (Vec2(x, y) + 0.5f) / Vec2(size);
      // Each corner's share is the area of the triangle opposite it: for those corners, uv (0.25,
      // 0.25) gives 0.5, 0.25, 0.25. A negative share means the pixel's centre lies outside.
      const Vec3 share = Vec3(Area(uv, b.uv, c.uv), Area(a.uv, uv, c.uv), Area(a.uv, b.uv, uv)) / area;
      if (share.x < 0 || share.y < 0 || share.z < 0) continue;
      // Where triangles overlap in the texture, the later one wins.
      places[y * size + x] = a.position * share.x + b.position * share.y + c.position * share.z;
    }
  }
}

/// Every island grown by one pixel.
Places Grown(const Places& places, int size) {
  // Reads the old grid and writes the copy; in a single grid, new pixels would spread again within
  // the same pass.
  Places grown = places;
  for (int pixel = 0; pixel < size * size; ++pixel) {
    if (!places[pixel]) continue;
    const int x = pixel % size;
    // At the left or right edge the neighbour is the pixel itself, already filled, so growth does
    // not wrap into the adjoining row. Above and below, the range check does this.
    for (const int next : {x > 0 ? pixel - 1 : pixel, x < size - 1 ? pixel + 1 : pixel, pixel - size, pixel + size}) {
      if (next >= 0 && next < size * size && !grown[next]) grown[next] = places[pixel];
    }
  }
  return grown;
}

PaintMap::Tile TileAt(const Places& places, int size, int left, int bottom) {
  // The top tiles may be cut short: a texture of 40 leaves 8 rows from row 32.
  PaintMap::Tile tile{.firstRow = bottom, .rows = std::min(PaintMap::kTileSize, size - bottom)};
  for (int y = bottom; y < bottom + tile.rows; ++y) {
    for (int x = left; x < std::min(left + PaintMap::kTileSize, size); ++x) {
      const int pixel = y * size + x;
      if (!places[pixel]) continue;
      // Spots go in by ascending pixel, at most 256 to a tile.
      tile.spots.push_back({*places[pixel], pixel});
      tile.bounds.Include(*places[pixel]);
    }
  }
  return tile;
}

}  // namespace

PaintMap::PaintMap(const MeshData& mesh, int textureSize) : _textureSize(textureSize) {
  Places places(textureSize * textureSize);
  const auto corner = [&](size_t index) -> const Vertex& { return mesh.vertices.at(mesh.indices.at(index)); };
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    AddTriangle(places, textureSize, corner(i), corner(i + 1), corner(i + 2));
  }
  // Grown before the cut into tiles, so a border can cross into a neighbouring tile and count in
  // its bounds.
  for (int step = 0; step < kBorder; ++step) places = Grown(places, textureSize);

  for (int bottom = 0; bottom < textureSize; bottom += PaintMap::kTileSize) {
    for (int left = 0; left < textureSize; left += PaintMap::kTileSize) {
      Tile tile = TileAt(places, textureSize, left, bottom);
      _spotCount += static_cast<int>(tile.spots.size());
      if (!tile.spots.empty()) _tiles.push_back(std::move(tile));
    }
  }
}

}  // namespace zestivo
