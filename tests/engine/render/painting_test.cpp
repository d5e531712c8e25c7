#include "engine/render/painting/change_counter.h"
#include "engine/render/painting/sphere_painter.h"
#include "tests/support/engine_test.h"

namespace zestivo {
namespace {

constexpr int kSize = 64;
constexpr Color kPaint{1, 0, 0};

/// A white square, 2 across before scaling, that takes up the left half of its texture.
class PaintingTest : public EngineTest {
 protected:
  static MeshData Square() {
    MeshData mesh;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
      mesh.vertices.push_back({.position = Vec3(corner * 2.0f - 1.0f, 0), .uv = corner * Vec2(0.5f, 1)});
    }
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
  }

  std::shared_ptr<Texture> texture = std::make_shared<Texture>(Bitmap(kSize, kSize));
  std::shared_ptr<const PaintMap> map = std::make_shared<PaintMap>(Square(), kSize);
  Node& node = Scene::AddNode("Square", {.position = {10, 0, 0}, .scale = Vec3(2)});
  PaintableSurface& surface = node.Add<PaintableSurface>({.map = map, .texture = texture});
  ChangeCounter& counter = node.Add<ChangeCounter>({.texture = texture});
  SpherePainter& painter = node.Add<SpherePainter>({.radius = 1, .color = kPaint});
};

TEST_F(PaintingTest, PaintLandsWhereTheSphereMeetsTheMeshAndIsCountedAtOnce) {
  painter.PaintAt({11, 1, 1.1f});
  EXPECT_EQ(counter.Count(), 0);

  painter.PaintAt({11, 1, 0});
  EXPECT_TRUE(counter.DiffersAt({0.375f, 0.75f}));
  EXPECT_FALSE(counter.DiffersAt({0.125f, 0.75f}));
  EXPECT_FALSE(counter.DiffersAt({0.375f, 0.25f}));
  // An ellipse of 8 by 16 pixels, less its faint rim.
  EXPECT_NEAR(counter.Count(), 0.8f * kPi * 8 * 16, 20);

  const int count = counter.Count();
  surface.SetEnabled(false);
  painter.PaintAt({9, -1, 0});
  EXPECT_EQ(counter.Count(), count);
}

TEST_F(PaintingTest, FaintPaintBuildsUpToTheBlendTextureAndOnlyOnTheMesh) {
  const auto pattern = std::make_shared<Texture>(Bitmap(kSize, kSize, Color{0.2f, 0.6f, 0.9f}));
  EXPECT_EQ(counter.Count(), 0);
  counter.SetReference(pattern);
  EXPECT_EQ(counter.Count(), kSize * kSize);

  painter.Brush = {.radius = 100, .blendTexture = pattern};
  for (int dab = 0; dab < 800; ++dab) painter.PaintAt(node.Position(), 0.02f);
  EXPECT_EQ(texture->Pixels().At(5, 5), pattern->Pixels().At(5, 5));
  EXPECT_EQ(map->SpotCount(), (kSize / 2 + 2) * kSize);
  EXPECT_EQ(counter.Count(), kSize * kSize - map->SpotCount());
}

TEST_F(PaintingTest, TexturesOfTheWrongSizeAreRefused) {
  const auto small = std::make_shared<Texture>(Bitmap(8, 8));
  EXPECT_THROW(node.Add<PaintableSurface>({.map = map, .texture = small}), std::invalid_argument);
  painter.Brush.blendTexture = small;
  EXPECT_THROW(painter.PaintAt(node.Position()), std::invalid_argument);
  counter.SetReference(small);
  EXPECT_THROW(counter.Count(), std::invalid_argument);
}

}  // namespace
}  // namespace zestivo
