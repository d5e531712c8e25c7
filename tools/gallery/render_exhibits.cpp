/*
 * Builds two scenes from generated meshes: one varies material and scale from ball to ball, the
 * other repeats many balls as a load for timing. MakeSheet makes a grid of triangles and lets a
 * callback bend it into shape; MakeBall and AddTiles both go through it. A ball is one unit
 * across, so a node's scale is its diameter.
 */
#include "tools/gallery/render_exhibits.h"

#include "engine/render/mesh_renderer.h"
#include "game/art/palette.h"

namespace zestivo::gallery {
namespace {

constexpr Color kColors[] = {art::kRed, art::kYellow, art::kGreen, art::kPurple, art::kSkin, art::kPorcelain};

/// A sheet of `cells` by `cells` squares, each corner placed by `shape` from its uv.
template <class Shape>
MeshPtr MakeSheet(int cells, Shape shape) {
  MeshData data;
  for (int row = 0; row <= cells; ++row) {
    for (int column = 0; column <= cells; ++column) {
      data.vertices.push_back(shape(Vec2(column, row) / float(cells)));
      // A square is closed by its last corner, so the first row and column add vertices only. With
      // 1 cell, the fourth vertex gives last = 3 and below = 1, hence triangles 0, 2, 3 and 0, 3,
      // 1.
      if (row == 0 || column == 0) continue;
      const uint32_t last = data.vertices.size() - 1, below = last - cells - 1;
      data.AddTriangle(below - 1, last - 1, last);
      data.AddTriangle(below - 1, last, below);
    }
  }
  return MakeMesh(data);
}

MeshPtr MakeBall(int cells) {
  return MakeSheet(cells, [](Vec2 uv) {
    // v runs from pole to pole and u once round. The columns at u = 0 and u = 1 share positions
    // but keep separate uvs, so a texture does not run backwards across the seam.
    const Vec3 normal = FromEuler({90 - 180 * uv.y, -360 * uv.x, 0}) * kForward;
    return Vertex{.position = normal / 2.0f, .normal = normal, .uv = uv, .gloss = 1};
  });
}

void AddTiles(Node& stage, const NodeSettings& place, Color tile, Color joint) {
  Bitmap bitmap(128, 128, tile);
  // Paints a band 6 pixels wide along two edges, which is enough for a joint on every side once
  // the tile repeats.
  for (int i = 0; i < 128 * 6; ++i) bitmap.At(i % 128, i / 128) = bitmap.At(i / 128, i % 128) = joint;
  const MeshPtr square = MakeSheet(
      1, [](Vec2 uv) { return Vertex{.position = Vec3(uv.x - 0.5f, 0, uv.y - 0.5f) * 24.0f, .uv = uv, .gloss = 0}; });
  stage.AddChild("Tiles", place)
      .Add<MeshRenderer>({.mesh = square,
                          .material = {.texture = std::make_shared<Texture>(bitmap), .uvScale = {24, 24}},
                          .castsShadow = false});
}

}  // namespace

void BuildMaterials(Node& stage) {
  AddTiles(stage, {.position = {0, 0, -4}}, art::kCream, art::kWood);
  const MeshPtr ball = MakeBall(32);
  const auto add = [&](Vec3 position, Vec3 scale, const Material& material) {
    stage.AddChild("Ball", {.position = position, .scale = scale}).Add<MeshRenderer>({ball, material});
  };
  for (int i = 0; i < 6; ++i) {
    add({i % 3 * 1.6f - 1.6f, 0.7f, i / 3 * 2.2f + 1}, Vec3(1.4f), {.color = kColors[i], .gloss = i < 4 ? 1 : 0.4f});
  }
  // A negative x scale mirrors the ball, which reverses the winding of its triangles.
  add({-1.3f, 0.6f, -1}, {-1.2f, 1.2f, 1.2f}, {.color = art::kShirt, .gloss = 0});
  add({0, 0.6f, -1}, Vec3(0.6f), {.color = art::kOrange, .glow = 1});
  add({0, 0.7f, -1}, Vec3(1.4f), {.color = art::kSkyBlue.WithAlpha(0.25f), .blend = Blend::Alpha, .doubleSided = true});
  add({1.3f, 1.2f, -1}, {0.3f, 2.4f, 0.3f}, {.color = art::kStem});
  // A zero scale flattens the ball to a disc and leaves a matrix that has no inverse.
  add({0, 0.4f, -3}, {1.2f, 0, 1.2f}, {.color = art::kPink});
}

void BuildTypicalLoad(Node& stage) {
  AddTiles(stage, {}, art::kCream, art::kSand);
  AddTiles(stage, {.position = {0, 0, 5}, .euler = {-90, 0, 0}}, art::kMint, art::kMint.Darker(0.2f));
  for (int i = 0; i < 30; ++i) {
    const Vec3 position(i % 4 * 1.2f - 1.8f, 0.5f + i % 3 * 0.4f, i / 4 * 1.1f - 3.6f);
    // Each ball builds its own mesh of 30 * 30 * 2 = 1800 triangles, 54,000 in all. The column at
    // x = 1.8, where i % 4 is 3, casts no shadow.
    stage.AddChild("Ball", {.position = position, .scale = Vec3(0.9f)})
        .Add<MeshRenderer>({.mesh = MakeBall(30), .material = {.color = kColors[i % 6]}, .castsShadow = i % 4 != 3});
  }
}

}  // namespace zestivo::gallery
