/*
 * Paints on a small square through scene components and reads the result from the texture's pixels
 * and from a counter of changed pixels. The fixture's surface, counter and painter share one
 * texture, so a dab from the painter shows in the next count. One world unit is 8 pixels across
 * and 16 up, and the expected places and areas rest on that. Later tests follow blending and
 * counting channel by channel.
 */
#include "engine/render/painting/change_counter.h"
#include "engine/render/painting/sphere_painter.h"
#include "tests/support/engine_test.h"

namespace zestivo {
namespace {

constexpr int kSize = 64;
constexpr Color kPaint{1, 0, 0};

constexpr Color Gray(float level) { return {level, level, level}; }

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

  // Members are initialised in order of declaration, so the texture and the map must come before
  // the components that receive them.
  std::shared_ptr<Texture> texture = std::make_shared<Texture>(Bitmap(kSize, kSize));
  std::shared_ptr<const PaintMap> map = std::make_shared<PaintMap>(Square(), kSize);
  // Scaled by 2 about x = 10, the square spans x from 8 to 12 and y from -2 to 2, so u = (x - 8) /
  // 8 and v = (y + 2) / 4.
  Node& node = Scene::AddNode("Square", {.position = {10, 0, 0}, .scale = Vec3(2)});
  PaintableSurface& surface = node.Add<PaintableSurface>({.map = map, .texture = texture});
  ChangeCounter& counter = node.Add<ChangeCounter>({.texture = texture});
  SpherePainter& painter = node.Add<SpherePainter>({.radius = 1, .color = kPaint});
};

TEST_F(PaintingTest, PaintLandsWhereTheSphereMeetsTheMeshAndIsCountedAtOnce) {
  // The sphere reaches down only to z = 0.1, just short of the square.
  painter.PaintAt({11, 1, 1.1f});
  EXPECT_EQ(counter.Count(), 0);

  painter.PaintAt({11, 1, 0});
  // (11, 1) lies at u = 3 / 8 and v = 3 / 4; the two points checked next are 2 units away, twice
  // the radius.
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
  // The texture has not changed since the last count, so the new reference alone must bring a new
  // result.
  counter.SetReference(pattern);
  EXPECT_EQ(counter.Count(), kSize * kSize);

  painter.Brush = {.radius = 100, .blendTexture = pattern};
  for (int dab = 0; dab < 800; ++dab) painter.PaintAt(node.Position(), 0.02f);
  // Once a channel is less than 25 levels away, 0.02 of the difference is under half a level and
  // plain rounding would stall; the paint must still arrive exactly.
  EXPECT_EQ(texture->Pixels().At(5, 5), pattern->Pixels().At(5, 5));
  // The map holds two columns beyond the 32 that the square covers: 34 * 64 = 2176 spots, which
  // leaves 1920 pixels unpainted.
  EXPECT_EQ(map->SpotCount(), (kSize / 2 + 2) * kSize);
  EXPECT_EQ(counter.Count(), kSize * kSize - map->SpotCount());
}

TEST_F(PaintingTest, ADabMovesEveryColourTowardsThePaintByLessTheFurtherOutAndKeepsTheAlpha) {
  Bitmap& canvas = texture->EditPixels();
  for (size_t i = 0; i < canvas.pixels.size(); ++i) {
    const auto byte = [&](int salt) { return static_cast<uint8_t>((i * 2654435761u + salt * 40503u) >> 11); };
    canvas.pixels[i] = Rgba8(kWhite);
    canvas.pixels[i].r = byte(1), canvas.pixels[i].g = byte(2), canvas.pixels[i].b = byte(3),
    canvas.pixels[i].a = byte(4);
  }
  // The paint's own colour, which a pixel must keep, and black along a line out from the centre.
  canvas.At(20, 30).r = 128, canvas.At(20, 30).g = 128, canvas.At(20, 30).b = 128;
  for (const int y : {32, 44, 52}) canvas.At(16, y).g = 0;
  // This has to be a copy, since canvas refers to the pixels that the dab is about to change.
  const Bitmap before = canvas;

  surface.Apply({.center = node.Position(), .radius = 1.5f, .opacity = 1, .color = Gray(128 / 255.0f)});

  int raised = 0, lowered = 0;
  for (size_t i = 0; i < before.pixels.size(); ++i) {
    const Rgba8 old = before.pixels[i], now = texture->Pixels().pixels[i];
    ASSERT_EQ(now.a, old.a) << i;
    for (const auto& [from, to] : {std::pair(old.r, now.r), {old.g, now.g}, {old.b, now.b}}) {
      // Whichever side of 128 a channel starts on, it may approach that level but not pass it.
      ASSERT_LE(std::min<int>(from, 128), to) << i;
      ASSERT_LE(to, std::max<int>(from, 128)) << i;
      raised += to > from, lowered += to < from;
    }
  }
  // The dab covers about pi * 12 * 24 = 905 pixels, or some 2700 channels, which start on both
  // sides of 128.
  EXPECT_GT(raised, 1000);
  EXPECT_GT(lowered, 1000);
  EXPECT_EQ(texture->Pixels().At(20, 30), before.At(20, 30));
  // Near the centre the paint covers all but the chance of rounding, less further out, and nothing past its edge (24
  // pixels up, 12 across) or off the mesh.
  for (const Rgba8 pixel : {texture->Pixels().At(16, 32), texture->Pixels().At(15, 31)}) {
    EXPECT_NEAR(pixel.r, 128, 1);
    EXPECT_NEAR(pixel.b, 128, 1);
  }
  // All three started at 0, so their levels compare directly; they lie 0, 12 and 20 rows out of
  // 24.
  EXPECT_GT(texture->Pixels().At(16, 32).g, texture->Pixels().At(16, 44).g);
  EXPECT_GT(texture->Pixels().At(16, 44).g, texture->Pixels().At(16, 52).g);
  EXPECT_GT(texture->Pixels().At(16, 52).g, 0);
  for (const glm::ivec2& outside : {glm::ivec2(16, 60), glm::ivec2(30, 32), glm::ivec2(40, 32)}) {
    EXPECT_EQ(texture->Pixels().At(outside.x, outside.y), before.At(outside.x, outside.y));
  }
}

// Rows of seven pixels, which are not counted four at a time to the end; a channel is off by more than 51 of 255 or
// not, whatever the alpha.
TEST_F(PaintingTest, EachKindOfReferenceCountsThePixelsWithAChannelFurtherOffThanTheThreshold) {
  struct Change {
    int r, g, b, a;
    bool counts;
  };
  // Eight changes over rows of seven: each falls in the first four pixels of a row and in the last three.
  constexpr Change kChanges[] = {{0, 0, 0, -255, false}, {51, 0, 0, 0, false}, {52, 0, 0, 0, true},
                                 {0, -52, 0, 0, true},   {0, 0, 155, 0, true}, {-51, 51, -51, 0, false},
                                 {0, 0, -55, -9, true},  {0, 0, 0, 0, false}};
  // Levels from 60 to 99 leave room for changes from -55 to 155, so no colour channel wraps around
  // its byte.
  const auto greyAt = [](int pixel) { return static_cast<uint8_t>(60 + pixel * 13 % 40); };
  const auto picture = [](const std::function<uint8_t(int)>& level) {
    Bitmap bitmap(7, 3);
    for (int pixel = 0; pixel < 21; ++pixel) bitmap.pixels[pixel] = Rgba8(Gray(level(pixel) / 255.0f));
    return bitmap;
  };
  struct Reference {
    const char* kind;
    std::function<uint8_t(int)> under;
    TexturePtr picture;
    Color color;
  };
  // Each reference works out to the levels that the painted picture starts from. The tinted one
  // stores twice the grey, at most 198, and its colour halves it again.
  const Reference references[] = {
      {"a colour", [](int) { return uint8_t{80}; }, nullptr, Gray(80 / 255.0f)},
      {"a picture", greyAt, std::make_shared<Texture>(picture(greyAt)), kWhite},
      {"a tinted picture", greyAt,
       std::make_shared<Texture>(picture([&](int pixel) { return static_cast<uint8_t>(greyAt(pixel) * 2); })),
       Gray(0.5f)},
  };
  for (const Reference& reference : references) {
    Bitmap painted = picture(reference.under);
    // Two full rounds of the eight changes add 4 each and the remaining five add 3, so 11 of the
    // 21 pixels count.
    int expected = 0;
    for (int pixel = 0; pixel < 21; ++pixel) {
      const Change& change = kChanges[pixel % std::size(kChanges)];
      Rgba8& at = painted.pixels[pixel];
      at.r += change.r, at.g += change.g, at.b += change.b, at.a += change.a;
      expected += change.counts;
    }
    const ChangeCounter& counter = Scene::AddNode(reference.kind)
                                       .Add<ChangeCounter>({.texture = std::make_shared<Texture>(painted),
                                                            .reference = reference.picture,
                                                            .color = reference.color,
                                                            .threshold = 0.2f});
    EXPECT_EQ(counter.Count(), expected) << reference.kind;
  }
}

TEST_F(PaintingTest, TexturesOfTheWrongSizeAreRefused) {
  const auto small = std::make_shared<Texture>(Bitmap(8, 8));
  EXPECT_THROW(node.Add<PaintableSurface>({.map = map, .texture = small}), std::invalid_argument);
  // A blend texture and a reference can be set at any size; the mismatch throws only once they are
  // used.
  painter.Brush.blendTexture = small;
  EXPECT_THROW(painter.PaintAt(node.Position()), std::invalid_argument);
  counter.SetReference(small);
  EXPECT_THROW(counter.Count(), std::invalid_argument);
}

}  // namespace
}  // namespace zestivo
