/*
 * Renders small scenes to an offscreen window and compares the pixels read back, or the renderer's
 * counts, with what the scene must give. The fixture holds the window, the renderer, a camera and
 * a square mesh; a test adds squares, panels or further cameras, calls Draw, and then reads points
 * with At, which sees only the picture of the last Draw. Where colours are to be foretold exactly
 * the squares are unlit, while the shadow tests compare the floor with its lit colour. The tests
 * of device copies take counts beforehand and check the difference.
 */
#include "engine/render/renderer.h"

#include "engine/core/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_test.h"

namespace zestivo {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// One unit wide, facing -z.
MeshData Square() {
  MeshData square;
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    square.vertices.push_back({.position = Vec3(corner / 2.0f, 0), .normal = kBack, .gloss = 0});
  }
  square.indices = {0, 1, 2, 0, 2, 3};
  return square;
}

/// A box of `size` standing on `base`, of faces that are squares.
MeshData Post(Vec3 base, Vec3 size) {
  MeshData post;
  for (const Vec3& euler :
       {Vec3(0), Vec3(0, 180, 0), Vec3(0, 90, 0), Vec3(0, -90, 0), Vec3(90, 0, 0), Vec3(-90, 0, 0)}) {
    MeshData face = Square();
    // Each square is moved half a unit along its own facing, so the six make a cube of edge 1.
    // Only then is it stretched to size and lifted by half its height to stand on the base.
    face.Transform(ComposeMatrix(FromEuler(euler) * Vec3(0, 0, -0.5f), FromEuler(euler), kOne));
    post.Append(face);
  }
  post.Transform(ComposeMatrix(base + Vec3(0, size.y / 2, 0), kNoRotation, size));
  return post;
}

// Joins the live layers when built and leaves them when destroyed, so a test shows or hides a
// panel by its lifetime. Its fields may change between draws.
struct Panel final : ScreenLayer {
  Panel(int stackOrder, Rect where, Color tint, TexturePtr picture = {})
      : order(stackOrder), area(where), color(tint), texture(std::move(picture)) {
    Live().Add(*this);
  }
  ~Panel() { Live().Remove(*this); }

  int Order() const override { return order; }
  void Draw(DrawList& list) override { list.AddRect({texture}, area, color); }

  int order;
  Rect area;
  Color color;
  TexturePtr texture;
};

// Compares red, green and blue only; alpha does not enter.
MATCHER_P(Shows, color, "") { return glm::distance(arg, Vec3(color.r, color.g, color.b)) < 0.05f; }

/// Cameras look along +z at the origin, and see 5 units above and below it.
class RendererTest : public EngineTest {
 protected:
  // The scale is set through a static function and not on the fixture, so it has to be put back
  // for later tests.
  ~RendererTest() override { Screen::SetRenderScale(1); }

  // Cameras made here start at one place with one kind of projection, so At, which goes by the
  // first, also finds what the others draw.
  Camera& AddCamera(Camera::Settings lens) {
    lens.orthographic = true;
    return Scene::AddNode("Eye", {.position = {0, 0, -10}}).Add<Camera>(lens);
  }
  MeshRenderer& AddSquare(const NodeSettings& place, const Material& material) {
    // Takes the mesh that `square` holds at the time of the call, so a test that assigns to it
    // changes only the squares added afterwards.
    return Scene::AddNode("Square", place).Add<MeshRenderer>({square, material});
  }
  void Draw() {
    renderer.DrawFrame();
    picture = renderer.ReadPixels();
  }
  // Looks up a point of the plane z = 0, which must be in view. With 160 rows for 10 units there
  // are 16 pixels to a unit, so x may reach about 2.8 to either side.
  Vec3 At(float x, float y) const {
    const glm::ivec2 pixel = camera.WorldToViewport({x, y, 0}) * Vec3(picture.width, picture.height, 0);
    const Color color = picture.At(pixel.x, pixel.y).ToColor();
    return {color.r, color.g, color.b};
  }

  Window window{{.size = glm::ivec2(90, 160), .offscreen = true}};
  Renderer renderer{window};
  Camera& camera = AddCamera({.backdrop = Backdrop::Color});
  MeshPtr square = MakeMesh(Square());
  Bitmap picture;
};

TEST_F(RendererTest, AFloorShowsItsOwnColourInTheSunAndACoolerOneInShadow) {
  constexpr Color kSand = Color::Hex(0xFFD08A);
  camera.GetNode().SetPosition({0, 10, 0});
  camera.GetNode().SetEuler({90, 0, 0});
  AddSquare({.euler = {90, 0, 0}, .scale = Vec3(20)}, {.color = kSand});
  Draw();
  EXPECT_THAT(At(0, 0), Shows(kSand));

  // The caster is out of view.
  AddSquare({.position = FromEuler(Sun::kUsualEuler) * kBack * 12.0f, .euler = Sun::kUsualEuler}, {});
  Draw();
  // Dividing by the sand's colour leaves the light that arrives in each channel; more blue than
  // red means a cooler shade.
  const Vec3 share = At(0, 0) / Vec3(kSand.r, kSand.g, kSand.b);
  EXPECT_NEAR(share.x, 0.72f, 0.1f);
  EXPECT_GT(share.z, share.x);
  EXPECT_THAT(At(2, 0), Shows(kSand));
}

TEST_F(RendererTest, AShadowFollowsItsCastersPose) {
  constexpr Color kSand = Color::Hex(0xFFD08A);
  camera.GetNode().SetPosition({0, 10, 0});
  camera.GetNode().SetEuler({90, 0, 0});
  AddSquare({.euler = {90, 0, 0}, .scale = Vec3(20)}, {.color = kSand});
  MeshData aside = Square();
  aside.Transform(ComposeMatrix({4, 0, 0}, kNoRotation, kOne));
  const auto mesh = std::make_shared<Mesh>(Square());
  mesh->AddBlendShape("Aside", aside);
  // Assigned after the floor was added, so only the caster has the blend shape. At weight 1 it
  // stands 4 units aside and the sun reaches the origin again.
  square = mesh;
  MeshRenderer& caster =
      AddSquare({.position = FromEuler(Sun::kUsualEuler) * kBack * 12.0f, .euler = Sun::kUsualEuler}, {});
  for (const float weight : {0.0f, 1.0f}) {
    caster.SetBlendWeight(0, weight);
    Draw();
    const float share = At(0, 0).x / kSand.r;
    EXPECT_NEAR(share, weight == 0 ? 0.72f : 1.0f, 0.1f) << weight;
  }
}

TEST_F(RendererTest, WhatStandsStillIsNotDrawnIntoTheShadowAgainAndKeepsItsShadowBesideWhatMoves) {
  constexpr Color kSand = Color::Hex(0xFFD08A);
  camera.GetNode().SetPosition({0, 10, 0});
  camera.GetNode().SetEuler({90, 0, 0});
  AddSquare({.euler = {90, 0, 0}, .scale = Vec3(20)}, {.color = kSand});
  // Each casts its shadow on the floor where x is its spot, straight below it as the sun sees it.
  const auto above = [](float x, float height) { return Vec3(x, 0, 0) + FromEuler(Sun::kUsualEuler) * kBack * height; };
  AddSquare({.position = above(-2, 11), .euler = Sun::kUsualEuler, .scale = Vec3(0.8f)}, {});
  MeshRenderer& mover = AddSquare({.position = above(0.5f, 12), .euler = Sun::kUsualEuler, .scale = Vec3(0.8f)}, {});
  // The limit of 0.85 lies between the 0.72 that a shadow leaves and full light.
  const auto inShadow = [&](float x) { return At(x, 0).x / kSand.r < 0.85f; };

  std::vector<int> triangles;
  for (int frame = 0; frame < 6; ++frame) {
    // Now nearer the sun than the other, now further: what the map must hold changes in depth too.
    const float spot = frame % 2 ? 2.0f : 0.5f;
    mover.GetNode().SetPosition(above(spot, frame % 2 ? 9 : 12));
    Draw();
    triangles.push_back(renderer.Stats().triangles);
    EXPECT_TRUE(inShadow(-2)) << frame;
    EXPECT_TRUE(inShadow(spot)) << frame;
    // From the second frame on, this is the spot that the mover has just left: its old shadow must
    // not linger in what is kept between frames.
    EXPECT_FALSE(inShadow(frame % 2 ? 0.5f : 2.0f)) << frame;
  }
  EXPECT_LT(triangles.back(), triangles.front()) << "the still square is drawn into the shadow only at first";
}

TEST_F(RendererTest, EveryPartOfOneMeshSpreadOverAWideSetCastsItsShadow) {
  constexpr Color kSand = Color::Hex(0xFFD08A);
  // The view is now 40 units high and 22.5 wide, which takes in 4 by 7 posts, from -9 to 9 in x
  // and -16 to 15.8 in z.
  camera.Lens.orthographicSize = 20;
  camera.GetNode().SetPosition({0, 12, 0});
  camera.GetNode().SetEuler({90, 0, 0});
  AddSquare({.euler = {90, 0, 0}, .scale = Vec3(80)}, {.color = kSand});
  constexpr float kHeight = 1.6f;
  MeshData posts;
  std::vector<Vec3> bases;
  for (float x = -9; x <= 9; x += 6) {
    for (float z = -16; z <= 16; z += 5.3f) {
      bases.push_back({x, 0, z});
      posts.Append(Post(bases.back(), {0.6f, kHeight, 0.6f}));
    }
  }
  Scene::AddNode("Posts").Add<MeshRenderer>({MakeMesh(posts), Material{}});
  Draw();

  // Where the sun through the middle of a post meets the floor, and as far on the other side.
  const Vec3 toSun = FromEuler(Sun::kUsualEuler) * kBack;
  // A sun ray that crosses the post's axis at 0.7 of its height, 1.12 units, meets the floor this
  // far from the base, on the side away from the sun.
  const Vec3 reach = (Vec3(toSun.x, 0, toSun.z) / toSun.y) * (kHeight * 0.7f);
  const auto at = [&](Vec3 world) {
    const glm::ivec2 pixel = camera.WorldToViewport(world) * Vec3(picture.width, picture.height, 0);
    return picture.At(pixel.x, pixel.y).ToColor().r;
  };
  for (const Vec3& base : bases) {
    EXPECT_LT(at(base - reach), at(base + reach) * 0.85f) << base.x << ", " << base.z;
  }
}

TEST_F(RendererTest, MirroredFlattenedAndTwoSidedShapesAreLitLikeAnyOther) {
  AddSquare({}, {});
  // Mirroring reverses the winding, and a scale of 0 along z gives a matrix that has no inverse
  // for the normals to go through; neither may change the light. The last two squares are turned
  // away from the camera: the two-sided one is still lit, and in place of the other the black
  // backdrop shows.
  AddSquare({.position = {0, 2, 0}, .scale = {-1, 1, 1}}, {});
  AddSquare({.position = {0, 4, 0}, .scale = {2, 1, 0}}, {});
  AddSquare({.position = {0, -2, 0}, .euler = {0, 180, 0}}, {.doubleSided = true});
  AddSquare({.position = {0, -4, 0}, .euler = {0, 180, 0}}, {});
  Draw();
  EXPECT_GT(At(0, 0).x, 0.9f);
  for (const float y : {2, 4, -2}) EXPECT_THAT(At(0, y), IsNear(At(0, 0), 0.01f)) << y;
  EXPECT_THAT(At(0, -4), Shows(kBlack));
}

TEST_F(RendererTest, CopiesInViewShareOneDrawAndKeepTheirColours) {
  AddSquare({.position = {0, 2, 0}}, {.color = kRed, .lit = false});
  AddSquare({}, {.color = kGreen, .lit = false});
  Draw();
  const RenderStats before = renderer.Stats();

  // Of the three squares added, only this one brings its two triangles: the next lies beyond the
  // 2.8 units in view, and the last has no extent.
  AddSquare({.position = {0, -2, 0}}, {.color = kBlue, .lit = false});
  AddSquare({.position = {9, 0, 0}}, {.lit = false});
  AddSquare({.scale = kZero}, {.lit = false});
  Draw();
  EXPECT_EQ(renderer.Stats().drawCalls, before.drawCalls);
  EXPECT_EQ(renderer.Stats().triangles, before.triangles + 2);
  EXPECT_THAT(At(0, 2), Shows(kRed));
  EXPECT_THAT(At(0, -2), Shows(kBlue));
}

TEST_F(RendererTest, TransparentThingsBlendFromFarToNearAndFogHidesTheFar) {
  // The nearer square is added first, so drawing in order of addition would fail. Over black,
  // green gives (0, 0.5, 0) and red on top (0.5, 0.25, 0); the wrong order would give (0.25, 0.5,
  // 0).
  AddSquare({.position = {0, 0, -1}}, {.color = kRed.WithAlpha(0.5f), .blend = Blend::Alpha, .lit = false});
  AddSquare({}, {.color = kGreen.WithAlpha(0.5f), .blend = Blend::Alpha, .lit = false});
  // This one is 40 units from the camera, halfway between the fog's 20 and 60, so it shows as much
  // blue as red.
  AddSquare({.position = {0, 2, 30}}, {.color = kRed, .lit = false});
  Environment::Active().fog = {.enabled = true, .color = kBlue, .start = 20, .end = 60};
  Draw();
  EXPECT_THAT(At(0, 0), Shows(Color{0.5f, 0.25f, 0}));
  EXPECT_THAT(At(0, 2), Shows(Color{0.5f, 0, 0.5f}));
}

TEST_F(RendererTest, ABlendShapeMovesOnlyTheRendererThatWeighsIt) {
  MeshData raised = Square();
  raised.Transform(ComposeMatrix({0, 4, 0}, kNoRotation, kOne));
  const auto mesh = std::make_shared<Mesh>(Square());
  mesh->AddBlendShape("Raised", raised);
  square = mesh;
  AddSquare({}, {.color = kRed, .lit = false});
  MeshRenderer& posed = AddSquare({}, {.color = kGreen, .lit = false});
  for (const float weight : {0.5f, 1.0f}) {
    posed.SetBlendWeight(0, weight);
    Draw();
    EXPECT_THAT(At(0, 0), Shows(kRed));
    // The shape lies 4 units up, so a weight of 0.5 puts the square at 2 and a weight of 1 at 4.
    EXPECT_THAT(At(0, 4 * weight), Shows(kGreen));
  }
}

TEST_F(RendererTest, ASlantedEdgeIsSmoothedAndPlainAreasKeepTheirColour) {
  AddSquare({.euler = {0, 0, 20}, .scale = Vec3(6)}, {.color = kWhite, .lit = false});
  Draw();
  int between = 0;
  for (int y = 0; y < picture.height; ++y) {
    // Counts reds between 0.15 and 0.85, which neither the white square nor the black backdrop
    // gives by itself.
    for (int x = 0; x < picture.width; ++x) between += std::abs(picture.At(x, y).ToColor().r - 0.5f) < 0.35f;
  }
  // Four edges of some 90 pixels each: a staircase left unsmoothed has no pixel between white and black.
  EXPECT_GT(between, 150);
  EXPECT_THAT(At(0, 0), Shows(kWhite));
  EXPECT_THAT(At(0, 1.5f), Shows(kWhite));
  // The turned square's highest corner is at 3 * (cos 20° + sin 20°), about 3.8, so this point is
  // clear of it.
  EXPECT_THAT(At(0, 4.8f), Shows(kBlack));
}

TEST_F(RendererTest, AnOverlayCameraLiesBetweenTwoLayersAtAnyRenderScale) {
  // The blue panel ends at y = 0, in front of the green square, which reaches from -1.5 to 1.5 and
  // covers the red. The checks at 0.03 units, about half a pixel, look just to either side of the
  // blue edge, which must stay put at half scale too.
  const Panel below(1, {{0, 0}, {1080, 1500}}, kRed), above(3, {{0, 0}, {1080, 960}}, kBlue);
  AddCamera({.backdrop = Backdrop::Nothing, .layers = MaskOf(kUiLayer), .order = 2});
  AddSquare({.scale = Vec3(3), .layer = kUiLayer}, {.color = kGreen, .lit = false});
  for (const float scale : {1.0f, 0.5f}) {
    Screen::SetRenderScale(scale);
    Draw();
    EXPECT_THAT(At(0, 4), Shows(kBlack));
    EXPECT_THAT(At(0, 2), Shows(kRed));
    EXPECT_THAT(At(0, 0.03f), Shows(kGreen));
    EXPECT_THAT(At(0, -0.03f), Shows(kBlue));
  }
}

TEST_F(RendererTest, ACameraCanIgnoreTheScenesLight) {
  AddCamera({.backdrop = Backdrop::Nothing, .layers = MaskOf(kUiLayer), .order = 2, .usesSceneLight = false});
  AddSquare({.layer = kUiLayer}, {});
  Draw();
  const auto usual = At(0, 0);
  // This sun shines on the square from behind, which would show on anything that took the scene's
  // light; the colour must stay exactly equal.
  Environment::Active().sun = Scene::AddNode("Sun", {.euler = {0, 180, 0}}).Add<Sun>();
  Draw();
  EXPECT_EQ(At(0, 0), usual);
}

TEST_F(RendererTest, NothingIsDrawnUnderALayerThatHidesTheScreen) {
  AddSquare({}, {});
  Panel cover(1, {{0, 0}, Screen::Size()}, kRed);
  Draw();
  // The one call is the panel's own: the square under an opaque layer over the full screen costs
  // nothing.
  EXPECT_EQ(renderer.Stats().drawCalls, 1);

  cover.color = kRed.WithAlpha(0.5f);
  Draw();
  EXPECT_GT(At(0, 0).y, 0.4f);
}

TEST_F(RendererTest, APictureTakenOnceOutlivesItsModelAndKeepsItsClearBackground) {
  // 45 by 80 has the window's proportions, so a point given to At falls on the same place in the
  // photo once that fills the screen.
  const auto photo = std::make_shared<Texture>(45, 80);
  Camera& studio = AddCamera({.backdrop = Backdrop::Nothing, .target = photo});
  // A disabled camera takes no part in later frames, so RenderNow fills the photo this one time.
  studio.SetEnabled(false);
  MeshRenderer& model = AddSquare({.position = {0, 2, 0}}, {.color = kGreen, .lit = false});
  Renderer::RenderNow(studio);
  model.SetEnabled(false);

  const Panel wall(1, {{0, 0}, Screen::Size()}, kRed), frame(2, {{0, 0}, Screen::Size()}, kWhite, photo);
  Draw();
  EXPECT_THAT(At(0, 2), Shows(kGreen));
  EXPECT_THAT(At(0, -2), Shows(kRed));
}

TEST_F(RendererTest, DeviceCopiesFollowChangesAndEndWithTheirOwners) {
  Draw();
  const RenderStats empty = renderer.Stats();
  auto texture = std::make_shared<Texture>(Bitmap(4, 4, kRed));
  Node& node = AddSquare({}, {.texture = texture, .lit = false}).GetNode();
  Draw();
  EXPECT_EQ(renderer.Stats().meshesOnDevice, empty.meshesOnDevice + 1);
  EXPECT_EQ(renderer.Stats().texturesOnDevice, empty.texturesOnDevice + 1);

  texture->EditPixels() = Bitmap(4, 4, kBlue);
  Draw();
  EXPECT_THAT(At(0, 0), Shows(kBlue));

  // These handles and the node's renderer share the mesh and the texture, so all must let go
  // before the device copies can end.
  texture.reset();
  square.reset();
  node.Destroy();
  RunFrames();
  Draw();
  EXPECT_EQ(renderer.Stats().meshesOnDevice, empty.meshesOnDevice);
  EXPECT_EQ(renderer.Stats().texturesOnDevice, empty.texturesOnDevice);
}

TEST_F(RendererTest, WhatIsNotDrawnForAWhileLeavesTheDeviceUnlessItCannotBeMadeAgain) {
  Draw();
  const RenderStats empty = renderer.Stats();
  int paints = 0;
  // The function can make the pixels again whenever they are needed, so this texture may leave the
  // device; the pasted one has no such source.
  const auto painted = std::make_shared<Texture>(4, 4, [&paints] {
    ++paints;
    return Bitmap(4, 4, kRed);
  });
  MeshRenderer& shown = AddSquare({}, {.texture = painted, .lit = false});
  auto pasted = std::make_shared<Texture>(2, 2, Sampling{.repeat = false, .smooth = false, .mipmaps = false});
  pasted->Paste(Bitmap(2, 2, kGreen), {0, 0});
  auto panel = std::make_unique<Panel>(1, Rect{{0, 0}, {100, 100}}, kWhite, pasted);
  Draw();
  EXPECT_EQ(renderer.Stats().meshesOnDevice, empty.meshesOnDevice + 1);
  EXPECT_EQ(renderer.Stats().texturesOnDevice, empty.texturesOnDevice + 2);

  // The test still holds the mesh and both textures, so only the time without being drawn can send
  // them off the device: one second is too short, three in all are enough.
  shown.SetEnabled(false);
  panel.reset();
  RunSeconds(1);
  Draw();
  EXPECT_EQ(renderer.Stats().meshesOnDevice, empty.meshesOnDevice + 1) << "a short break keeps them";
  RunSeconds(2);
  Draw();
  EXPECT_EQ(renderer.Stats().meshesOnDevice, empty.meshesOnDevice);
  EXPECT_EQ(renderer.Stats().texturesOnDevice, empty.texturesOnDevice + 1) << "only the device has the pasted pixels";

  shown.SetEnabled(true);
  Draw();
  EXPECT_THAT(At(0, 0), Shows(kRed));
  EXPECT_EQ(paints, 2) << "painted on demand, and again when it came back";
  EXPECT_TRUE(painted->Pixels().pixels.empty());
}

TEST_F(RendererTest, WhatALayerHidesStaysOnTheDeviceHoweverLongTheLayerCoversIt) {
  int paints = 0;
  const auto painted = std::make_shared<Texture>(4, 4, [&paints] {
    ++paints;
    return Bitmap(4, 4, kRed);
  });
  AddSquare({}, {.texture = painted, .lit = false});
  Draw();
  const RenderStats shown = renderer.Stats();

  auto cover = std::make_unique<Panel>(1, Rect{{0, 0}, Screen::Size()}, kBlue);
  // Three seconds in all, as long as it took the switched-off mesh in the test above to leave the
  // device.
  for (int i = 0; i < 3; ++i) {
    RunSeconds(1);
    Draw();
  }
  EXPECT_EQ(renderer.Stats().meshesOnDevice, shown.meshesOnDevice);
  EXPECT_EQ(renderer.Stats().texturesOnDevice, shown.texturesOnDevice);

  cover.reset();
  Draw();
  EXPECT_THAT(At(0, 0), Shows(kRed));
  EXPECT_EQ(paints, 1) << "not painted again in the frame that the cover left";
}

TEST_F(RendererTest, APastedTextureShowsEachPatchWhereItWasPutAndForgetsItOnceUploaded) {
  // Without smoothing, the pixels keep hard borders when stretched over the screen: x = -2 shows
  // the left column and x = 2 the right.
  auto texture = std::make_shared<Texture>(2, 2, Sampling{.repeat = false, .smooth = false, .mipmaps = false});
  texture->Paste(Bitmap(1, 2, kRed), {0, 0});
  const Panel panel(1, {{0, 0}, Screen::Size()}, kWhite, texture);
  Draw();
  EXPECT_THAT(At(-2, 0), Shows(kRed));
  EXPECT_THAT(At(2, 0), Shows(kBlack)) << "the rest starts clear";
  EXPECT_TRUE(texture->TakePatches().empty());

  texture->Paste(Bitmap(1, 1, kBlue), {1, 1});
  Draw();
  EXPECT_THAT(At(-2, -2), Shows(kRed)) << "what was uploaded before stays";
  EXPECT_THAT(At(2, 2), Shows(kBlue));
  EXPECT_TRUE(texture->Pixels().pixels.empty());
}

TEST_F(RendererTest, ATextureSeenFromAfarShowsTheMeanOfItsPixelsAndFollowsThemWhenTheyChange) {
  MeshData mapped = Square();
  for (Vertex& corner : mapped.vertices) corner.uv = Vec2(corner.position) + 0.5f;
  square = MakeMesh(mapped);
  // Beside each, one pixel of the mean that it should show.
  const auto besideIt = [&](Color color) {
    const auto pixel = std::make_shared<Texture>(Bitmap(1, 1, color), Sampling{.mipmaps = false});
    return &AddSquare({.position = {2, 0, 0}, .scale = Vec3(0.5f)}, {.texture = pixel, .lit = false});
  };
  // The square is 8 pixels wide on screen, so 8 or 12 texture pixels fall on each. 64 halves
  // evenly down to 1, while 96 gets to 3, which does not halve evenly.
  for (const int side : {64, 96}) {
    SCOPED_TRACE(side);
    Bitmap stripes(side, side);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) stripes.At(x, y) = x % 2 ? kRed : kBlue;
    }
    const auto texture = std::make_shared<Texture>(stripes);
    MeshRenderer& far = AddSquare({.scale = Vec3(0.5f)}, {.texture = texture, .lit = false});
    MeshRenderer* mean = besideIt(Color(0.5f, 0, 0.5f));
    Draw();
    EXPECT_LT(glm::distance(At(0, 0), At(2, 0)), 0.05f) << "every level below the first is the mean of the one above";

    Bitmap& pixels = texture->EditPixels();
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; x += 2) pixels.At(x, y) = kGreen;  // in place of the blue
    }
    mean->GetNode().Destroy();
    mean = besideIt(Color(0.5f, 0.5f, 0));
    // Frames run between Destroy and Draw so that the old square does not stand in the new one's
    // place.
    RunFrames();
    Draw();
    EXPECT_LT(glm::distance(At(0, 0), At(2, 0)), 0.05f) << "made again when the pixels change";
    far.GetNode().Destroy();
    mean->GetNode().Destroy();
    RunFrames();
  }
}

}  // namespace
}  // namespace zestivo
