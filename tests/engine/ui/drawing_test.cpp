/*
 * Draws UI layers into a draw list without a screen and checks the resulting triangles, batches,
 * clipping and colours. The later tests cover the sprites and vector art that such drawing takes
 * its textures from. Shapes are compared by area and bounding box, so the same expectations serve
 * every kind of image, however it is cut into triangles.
 */
#include "engine/core/errors.h"
#include "engine/render/draw_list.h"
#include "engine/ui/vector_art.h"
#include "tests/engine/ui/ui_test.h"

namespace zestivo {
namespace {

class UiDrawingTest : public UiTest {
 protected:
  void Draw() {
    list.Clear();
    ScreenLayer::Live().ForEach([&](ScreenLayer& layer) { layer.Draw(list); });
  }

  /// The area that one picture covers, and the box around it from the middle of the screen.
  std::pair<float, Rect> DrawnShape() {
    Draw();
    // Anything but a single batch gives an empty result, which the area check then reports.
    // Whatever else is visible therefore has to be disabled first.
    if (list.Batches().size() != 1) return {};
    const auto& [brush, extent, vertices] = list.Batches()[0];
    float area = 0;
    for (size_t i = 0; i < vertices.size(); i += 3) {
      const Vec3 corner = vertices[i].position;
      // Half the cross product of two sides is a triangle's area. The absolute value makes winding
      // irrelevant, but triangles that overlap are counted twice.
      area += std::abs(glm::cross(vertices[i + 1].position - corner, vertices[i + 2].position - corner).z) / 2;
    }
    return {area, {extent.min - kMiddle, extent.max - kMiddle}};
  }

  DrawList list;
};

TEST_F(UiDrawingTest, FillsCutPlainSlicedAndTiledImagesAlike) {
  // Amounts are shares of the 200 by 200 square. Clockwise fills start at the top: 0.25 is the
  // upper right quarter, and 0.125 the other way is a triangle of 5000 whose box is still the
  // whole upper left quarter.
  const struct {
    Fill fill;
    float amount;
    Rect extent;
  } cases[] = {
      {Fill::Rightwards, 1, {{-100, -100}, {100, 100}}},    {Fill::Rightwards, 0.25f, {{-100, -100}, {-50, 100}}},
      {Fill::Downwards, 0.25f, {{-100, 50}, {100, 100}}},   {Fill::Clockwise, 0.25f, {{0, 0}, {100, 100}}},
      {Fill::Anticlockwise, 0.125f, {{-100, 0}, {0, 100}}}, {Fill::Clockwise, 0.875f, {{-100, -100}, {100, 100}}},
  };
  for (const Image::Settings& look : {Image::Settings{},
                                      {.sprite = Sprite::RoundedBox(30)},
                                      {.sprite = Sprite::RoundedBox(150)},
                                      {.sprite = Sprite::Circle(), .tiled = true}}) {
    Image& image = AddImage(canvas, "Image", {.size = {200, 200}}, look);
    image.TileOffset = {0.3f, -0.6f};
    for (const auto& test : cases) {
      image.FillDirection = test.fill;
      image.SetFillAmount(test.amount);
      const auto [area, extent] = DrawnShape();
      EXPECT_NEAR(area, 200 * 200 * test.amount, 1);
      EXPECT_THAT(extent, IsRect(test.extent.min, test.extent.max));
    }
    // Leaves the next look's image as the only one drawn.
    image.SetEnabled(false);
  }
}

TEST_F(UiDrawingTest, ARowOfIconsWithCaptionsTakesTwoDraws) {
  for (int i = 0; i < 6; ++i) {
    Image& icon = AddImage(canvas, "Icon", {.position = {160 * i - 400, 0}}, {.sprite = Sprite::RoundedBox(30 + i)});
    AddLabel(icon.GetNode(), "Count", {}, std::to_string(i));
  }
  // Drawn strictly in tree order, icons and captions would alternate over twelve pieces. Two
  // batches mean that the differing sprites share one draw and the captions another.
  Draw();
  EXPECT_EQ(list.Batches().size(), 2u);
}

TEST_F(UiDrawingTest, ANestedLayerKeepsTheFadeAndClipAboveIt) {
  Node& window = AddWidget(canvas, "Window", {.size = {100, 100}, .clips = true});
  window.Add<Fader>({.opacity = 0.5f});
  AddImage(AddCanvas(window, "Raised", 99), "Image", {.size = {300, 300}});
  Draw();
  ASSERT_EQ(list.Batches().size(), 1u);
  EXPECT_EQ(list.Batches()[0].brush.clip, ScreenRect(window));
  // Half of 255 is 127.5, which rounds to 128.
  EXPECT_EQ(list.Batches()[0].vertices[0].color.a, 128);

  // Switching off the outer canvas must silence the nested one too, though it is a layer of its
  // own.
  canvas.Get<Canvas>().SetEnabled(false);
  Draw();
  EXPECT_TRUE(list.Batches().empty());
}

TEST_F(UiDrawingTest, SpritesKnowTheirSizeAndNameWhatIsMissing) {
  // Without a width the view box gives the size, and stroke-width must not be mistaken for one.
  // Where width and height exist, as in the next line, they win over the view box.
  EXPECT_EQ(Sprite::FromSvg(R"(<svg stroke-width="3" viewBox="-5,0 40 20.5"/>)").Size(), Vec2(40, 20.5f));
  EXPECT_EQ(Sprite::FromSvg("<?xml?><svg width='64px' height='32px' viewBox='0 0 2 1'/>").Size(), Vec2(64, 32));
  EXPECT_THROW(Sprite::FromSvg("<html/>"), FormatError);
  EXPECT_THAT([] { Sprite::Load("icons/absent.svg"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("icons/absent.svg")));
}

TEST_F(UiDrawingTest, VectorArtIsRasterisedAsFineAsItIsShownUnlessItAsksForLess) {
  // The region may be just part of its texture, so its share of the width is turned back into
  // pixels.
  const auto widthOf = [](const TextureRegion& raster) { return raster.uv.Size().x * raster.texture->Width(); };
  const char* const sharp = R"(<svg width="100" height="50"><rect width="100" height="50" fill="#f00"/></svg>)";
  const char* const soft =
      R"(<svg data-largest-raster="64" width="100" height="50"><rect width="100" height="50"/></svg>)";
  // At 3 pixels a unit the art is shown 300 wide, so a raster from 250 to 600 is accepted. The
  // soft art stays within 64 even at 7, where it is shown 700 wide.
  for (const float pixelsPerUnit : {0.5f, 3.0f, 7.0f}) {
    const float sharpWidth = widthOf(VectorArt::Shared(sharp).RasterFor(pixelsPerUnit));
    EXPECT_GE(sharpWidth, 100 * pixelsPerUnit / 1.2f);
    EXPECT_LE(sharpWidth, 100 * pixelsPerUnit * 2);
    EXPECT_LE(widthOf(VectorArt::Shared(soft).RasterFor(pixelsPerUnit)), 64);
  }
}

TEST_F(UiDrawingTest, AFinerRasterServesArtGrowingIntoViewAndCanBeMadeAhead) {
  const char* const svg = R"(<svg width="200" height="100"><rect width="200" height="100" fill="#0f0"/></svg>)";
  // Differs from the first text by one space. With identical texts both lookups could return the
  // same art, and the comparison would prove nothing.
  const char* const same = R"(<svg width="200" height="100"> <rect width="200" height="100" fill="#0f0"/></svg>)";
  VectorArt& prepared = VectorArt::Shared(svg);
  prepared.Prepare(2);
  const TextureRegion full = prepared.RasterFor(2);
  const TextureRegion made = VectorArt::Shared(same).RasterFor(2);
  EXPECT_EQ(full.texture->Width(), made.texture->Width()) << "made ahead as it would have been made in the frame";
  EXPECT_EQ(full.uv.Size(), made.uv.Size());

  // 2 / 1.3 is about 1.5, so the raster made for 2 is used again; 2 / 0.6 is over 3, so another is
  // made.
  EXPECT_EQ(prepared.RasterFor(1.3f).texture, full.texture) << "at most twice too fine, the finer one serves";
  EXPECT_NE(prepared.RasterFor(0.6f).texture, full.texture);
}

}  // namespace
}  // namespace zestivo
