/*
 * Runs motions, bursts and the win celebration on bare nodes and checks what they show and what
 * they leave behind. Motions must give back the pose they started from, however they overlap;
 * bursts and celebrations must remove their nodes when they are done. What is seen is read from
 * the vertices gathered for a camera, without drawing a picture.
 */
#include "engine/render/frame_geometry.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/celebration.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/effects/motions.h"
#include "tests/support/engine_test.h"

namespace zestivo::art {
namespace {

class EffectsTest : public EngineTest {
 protected:
  static constexpr Vec3 kRestScale{2, 3, 4};

  Node& node = Scene::AddNode("Node", {.position = kUp, .euler = {0, 40, 0}, .scale = kRestScale});
};

TEST_F(EffectsTest, InterruptedMotionsEndOnTheRestPose) {
  auto& bob = node.Add<Bob>();
  for (int i = 0; i < 30; ++i) {
    // The node starts to pop out at 3, 13 and 23 and is called back four frames later, while
    // squashes and wobbles keep restarting.
    if (i % 10 == 3) PopOut(node);
    if (i % 10 == 4) PopIn(node);
    Squash(node);
    Wobble(node);
    RunFrames(4);
  }
  RunSeconds(1);
  // Bob never ends by itself; switching it off has to take back its offset too, or the exact
  // position below would not match.
  bob.SetEnabled(false);
  EXPECT_TRUE(node.IsActive());
  EXPECT_EQ(node.LocalScale(), kRestScale);
  EXPECT_EQ(node.LocalPosition(), kUp);
  EXPECT_THAT(node.Forward(), IsNear(FromEuler({0, 40, 0}) * kForward, 1e-5f));

  PopOut(node);
  Squash(node);
  RunSeconds(1);
  EXPECT_FALSE(node.IsActive());
  EXPECT_EQ(node.LocalScale(), kRestScale);
}

TEST_F(EffectsTest, BurstsShowOnTheirParentsLayerAndLeaveNothingBehind) {
  node.SetLayer(9);
  SplashJuice(node, kZero, kWhite);
  BurstConfetti(node, kZero);
  RunFrames(5);
  FrameGeometry geometry;
  geometry.Gather(kBack, kNoRotation, MaskOf(9));
  EXPECT_FALSE(geometry.Instances().empty());
  EXPECT_EQ(geometry.Runs().size(), 1u);
  RunSeconds(3);
  EXPECT_EQ(node.ChildCount(), 0);
}

TEST_F(EffectsTest, TheCelebrationFillsAnyCamerasPicture) {
  // Time stands still here, and the celebration has to play and clean up all the same.
  Time::SetScale(0);
  const Camera::Settings lenses[] = {{}, {.fieldOfView = 80, .nearPlane = 20}, {.orthographic = true}};
  for (const Camera::Settings& lens : lenses) {
    // The scale of 7 must not enlarge the celebration, although it hangs below this node.
    Node& eye = Scene::AddNode("Eye", {.position = {5, 40, 0}, .euler = {60, 30, 0}, .scale = Vec3(7)});
    auto& camera = eye.Add<Camera>(lens);
    CelebrateWin(camera);
    RunSeconds(1);

    FrameGeometry geometry;
    geometry.Gather(eye.Position(), eye.Rotation(), lens.layers);
    Bounds seen;
    for (const DrawVertex& vertex : geometry.Vertices()) seen.Include(camera.WorldToViewport(vertex.position));
    EXPECT_THAT(Vec2(seen.Center()), IsNear(Vec2(0.5f, 0.6f), 0.3f));
    EXPECT_THAT(Vec2(seen.Size()), IsNear(Vec2(1.2f, 0.8f), 0.7f));
    EXPECT_GT(seen.min.z, lens.nearPlane);
    RunSeconds(3);
    EXPECT_EQ(eye.ChildCount(), 0);
  }
}

}  // namespace
}  // namespace zestivo::art
