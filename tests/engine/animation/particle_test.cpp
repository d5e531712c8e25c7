/*
 * Runs particle emitters and trails through simulated time and checks how many particles live,
 * where they are drawn and what they hit. Counts come from the emitter itself, while positions and
 * colours are read from the geometry gathered for a camera, so the drawing is tested along with
 * the motion. Long lifetimes keep particles from dying where a test counts those emitted.
 */
#include "engine/animation/particle_emitter.h"
#include "engine/animation/trail.h"
#include "engine/physics/colliders.h"
#include "tests/support/engine_test.h"

namespace zestivo {
namespace {

class ParticleTest : public EngineTest {
 protected:
  /// What a camera at -z would be given.
  Bounds Drawn() {
    FrameGeometry geometry;
    geometry.Gather({0, 0, -100}, kNoRotation, kAllLayers);
    // Looks at the first run only, so a test must have no more than one thing to draw at a time.
    return geometry.Runs().empty() ? Bounds{} : geometry.Runs().front().bounds;
  }

  Node& node = Scene::AddNode("Emitter");
};

TEST_F(ParticleTest, KeepsItsRateAndItsLimitAndLeavesTheGamesRandomnessAlone) {
  // A copy of the game's random stream. If the emitter drew from the original, the two would give
  // different bits at the end.
  RandomStream before = Random();
  auto& emitter = node.Add<ParticleEmitter>({.rate = 25, .maxParticles = 60, .lifetime = 100});
  RunSeconds(2);
  EXPECT_NEAR(emitter.Particles().size(), 50, 1);

  emitter.SetEmitting(false);
  emitter.Clear();
  RunSeconds(1);
  EXPECT_TRUE(emitter.Particles().empty());
  emitter.Emit(1000);
  EXPECT_EQ(emitter.Particles().size(), 60u);
  EXPECT_EQ(Random().Bits(), before.Bits());
}

TEST_F(ParticleTest, BurstsOnceInEachCycle) {
  auto& emitter = node.Add<ParticleEmitter>({.bursts = {{1}, {10, 0.25f}}, .duration = 0.5f, .lifetime = 100});
  // Cycles begin at 0, 0.5, 1, 1.5 and 2 s, giving five bursts of 1. The bursts of 10 come 0.25 s
  // into a cycle, and only four fit in before 2.1 s: 5 + 40 = 45.
  RunSeconds(2.1);
  EXPECT_EQ(emitter.Particles().size(), 45u);
}

TEST_F(ParticleTest, AOneShotRemovesItselfWhenDoneOrDeactivated) {
  const ParticleSettings oneShot{.bursts = {{5}}, .duration = 0, .looping = false, .destroyWhenDone = true};
  const Ref finished = node.AddChild("Finished").Add<ParticleEmitter>(oneShot);
  const Ref hidden = node.AddChild("Hidden").Add<ParticleEmitter>(oneShot);
  hidden->GetNode().SetActive(false);
  RunSeconds(0.9);
  EXPECT_TRUE(finished);
  // Deactivation ends a one-shot at once, while the other still waits for its particles to die.
  EXPECT_FALSE(hidden);
  RunSeconds(0.2);
  // The nodes themselves are gone, not just their emitters.
  EXPECT_EQ(node.ChildCount(), 0);
}

TEST_F(ParticleTest, OnlyLocalParticlesFollowTheirNode) {
  for (const bool local : {false, true}) {
    Node& mover = node.AddChild("Mover", {.scale = Vec3(2)});
    mover.Add<ParticleEmitter>({.speed = 0, .size = 1, .localSpace = local}).Emit(1);
    mover.MoveBy({5, 0, 0});
    // Size 1 at scale 2 reaches 1 from the centre. The node has moved by 5 since emitting, so a
    // local particle ends at 6 and the other still at 1.
    EXPECT_THAT(Drawn().max, IsNear(Vec3(local ? 6 : 1, 1, 0), 1e-4f));
    // Keeps this particle out of the next round's drawing.
    mover.SetActive(false);
  }
}

TEST_F(ParticleTest, FastParticlesReportEachHitOnce) {
  Node& wall = Scene::AddNode("Wall", {.position = {0, 0, 5}});
  wall.Add<BoxCollider>({.size = {4, 4, 0.01f}});
  // At speed 100 a particle moves about 1.67 in a frame and the wall is 0.01 thick, so testing
  // only the place reached in each frame would miss it.
  auto& emitter = node.Add<ParticleEmitter>({.speed = 100, .collisions = ParticleCollisions{}});
  int hits = 0;
  emitter.Collided.Connect([&](Collider& collider, Vec3 point) {
    EXPECT_EQ(&collider.GetNode(), &wall);
    EXPECT_NEAR(point.z, 5, 0.05f);
    ++hits;
  });
  emitter.Emit(3);
  RunSeconds(0.5);
  EXPECT_EQ(hits, 3);
  // Having hit the wall, the particles are gone as well, which is why none reports twice.
  EXPECT_TRUE(emitter.Particles().empty());
}

TEST_F(ParticleTest, ATrailReachesBackItsTimeAndDrainsAtRest) {
  for (const float seconds : {0.1f, 0.4f, 1.5f}) {
    Node& mover = node.AddChild("Mover");
    mover.Add<Trail>({.style = {.seconds = seconds}});
    for (int frame = 0; frame < 200; ++frame) {
      // Moves at one unit a second, so the trail's length equals its time. The 200 frames last 3.3
      // s, longer than the longest trail of 1.5 s.
      mover.MoveBy({1.0f / 60, 0, 0});
      RunFrames();
    }
    EXPECT_NEAR(Drawn().Size().x, seconds, 1e-3f);
    RunSeconds(seconds * 1.2f);
    EXPECT_TRUE(Drawn().IsEmpty());
  }
}

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

TEST_F(ParticleTest, TrailsWithColoursOfTheirOwnTakeOneEachAndLeaveTheParticlesWhite) {
  node.Add<ParticleEmitter>({.rate = 40,
                             .speed = 2,
                             .look = {.mesh = MakeMesh({})},
                             .trail = TrailStyle{.taper = 1.0f},
                             .trailColors = OneOf({kRed, kBlue})});
  RunSeconds(0.5);
  FrameGeometry geometry;
  geometry.Gather({0, 0, -100}, kNoRotation, kAllLayers);
  int red = 0;
  int blue = 0;
  // Here the trails arrive as vertices and the particles, which have a mesh, as instances, so the
  // colours of the two can be checked apart.
  for (const DrawVertex& vertex : geometry.Vertices()) {
    // A blend of the two colours would fail too: each trail keeps the one it took.
    ASSERT_TRUE(vertex.color == Rgba8(kRed) || vertex.color == Rgba8(kBlue));
    ++(vertex.color == Rgba8(kRed) ? red : blue);
  }
  EXPECT_GT(red, 0);
  EXPECT_GT(blue, 0);
  for (const auto& instance : geometry.Instances()) EXPECT_EQ(instance.color, kWhite);
}

}  // namespace
}  // namespace zestivo
