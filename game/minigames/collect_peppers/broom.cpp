/*
 * Assembles the broom: a heavy body on a round bumper, a curved row of bristle boxes that push
 * peppers, a sphere trigger for the magnet, and a model with three emitters and several looks. The
 * mover drives the body and fires the emitters, and the swivel head gets the bristles and the
 * model. The magnet shares the broom's node with the mover and the trigger, and finds both there.
 */
#include "game/minigames/collect_peppers/broom.h"

#include "engine/physics/colliders.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/effects/motions.h"
#include "game/art/effects/particle_looks.h"
#include "game/art/effects/streams.h"
#include "game/art/model.h"
#include "game/minigames/collect_peppers/autumn_props.h"
#include "game/minigames/collect_peppers/field.h"
#include "game/minigames/collect_peppers/swivel_head.h"
#include "game/minigames/collect_peppers/tool_looks.h"

namespace zestivo::collect_peppers {
namespace {

using namespace art;

constexpr Vec2 kStart{0, -13.8f};
constexpr float kMagnetReach = 3.4f;
constexpr Surface kSlippery{.friction = 0};

// The bumper goes on a child node with its own layer, apart from the magnet's trigger on the broom
// itself. Both are spheres, and the magnet later looks one up by type on the broom's node.
RigidBody& AddBody(Node& broom) {
  // Each drag sets a speed in proportion to the way left. Damping by the same factor makes the broom coast exactly
  // that far, so it comes to rest under a finger that has stopped.
  const float speedPerUnit =
      CollectLeavesBroomMover::GetDampenFactor(CollectLeavesBroomMover::kDampening, Time::kFixedStep) /
      Time::kFixedStep;
  // A round bumper slides along the fence and past islands whichever way the head points. It is narrower than the
  // head, whose tips then reach behind peppers that lie against the fence.
  broom.AddChild("Bumper", {.layer = kBumperLayer})
      .Add<SphereCollider>({.radius = kCupRadius - 0.2f, .surface = kSlippery});
  // Continuous collision keeps a fast drag from carrying the body through a thin fence between two
  // steps. Height and rotation are frozen, so knocks from peppers can neither lift nor turn it.
  return broom.Add<RigidBody>({.mass = 200,
                               .useGravity = false,
                               .damping = speedPerUnit,
                               .frozenPosition = {.y = true},
                               .frozenRotation = kAllAxes,
                               .continuous = true});
}

Node& AddBristles(Node& broom) {
  constexpr int kSegments = 5;
  Node& bristles = broom.AddChild("Bristles");
  for (int i = 0; i < kSegments; ++i) {
    // The middles of five equal shares of -1 to 1: -0.8, -0.4, 0, 0.4 and 0.8. The 2.0f matters,
    // since whole-number division would give -1, -1, 0, 0, 0 and stack the boxes.
    const float along = (2.0f * i + 1) / kSegments - 1;
    // Each box is turned in proportion to its place along the cup, so that the flat boxes together
    // follow the curve. Their size is fixed: with more or fewer segments the width must change
    // too, or they overlap or leave gaps for peppers.
    bristles.AddChild("Segment", {.position = OnCup(along, 1.25f), .euler = {0, -kCupSpan * along, 0}})
        .Add<BoxCollider>({.size = {1.65f, 2.4f, 0.8f}, .surface = kSlippery});
  }
  return bristles;
}

ParticleEmitter& AddDust(Node& model) {
  // Half a turn about the upright axis sends the dust out behind the head instead of into the
  // peppers.
  return model.AddChild("Dust", {.position = OnCup(0, 0.3f), .euler = {-15, 180, 0}})
      .Add<ParticleEmitter>({.maxParticles = 16,
                             .shape = EmitterShape::Box({4.6f, 0, 0.4f}, 50),
                             .lifetime = {0.2f, 0.55f},
                             .speed = {1, 3},
                             .size = {0.6f, 1.2f},
                             .angle = {-30, 30},
                             .color = kPorcelain.WithAlpha(0.75f),
                             .sizeOverLife = PopAndShrink(0.25f, 0.35f),
                             .look = CloudLook()});
}

// Each drag event asks for 5 leaves, so the limit of 10 is reached after two events, and later
// leaves depend on earlier ones dying. A short lifetime therefore keeps the flow going.
ParticleEmitter& AddStirredLeaves(Node& model) {
  ParticleSettings leaves = FlyingLeaves();
  leaves.maxParticles = 10;
  leaves.shape = EmitterShape::Ring(kCupRadius, 60);
  leaves.lifetime = {0.35f, 0.9f};
  leaves.speed = {2, 5};
  leaves.size = {0.5f, 0.75f};
  return model.AddChild("Leaves", {.position = {0, 0.8f, -0.8f}, .euler = kPointingUp}).Add<ParticleEmitter>(leaves);
}

// A drag that fires this emitter asks for 20 at once, twice its limit, so a single burst is enough
// to fill it.
ParticleEmitter& AddGlitter(Node& model) {
  return model.AddChild("Glitter", {.position = {0, 1.2f, 0.3f}, .euler = kPointingUp})
      .Add<ParticleEmitter>({.maxParticles = 10,
                             .shape = EmitterShape::Cone(40, 2),
                             .lifetime = {0.2f, 0.55f},
                             .speed = {2, 5},
                             .size = {0.6f, 1.2f},
                             .color = SparkleColors(),
                             .sizeOverLife = PopAndShrink(0.3f, 0.4f),
                             .look = SparkleLook()});
}

// Hangs the looks under one figure node, so the sway and the squash act on whichever look is
// shown. The ring goes on the stage and stays where the broom was grabbed.
std::vector<Ref<Node>> AddLooks(Node& stage, Node& model, CollectLeavesBroomMover& mover) {
  Node& figure = model.AddChild("Figure");
  figure.Add<Sway>({.degrees = 3, .period = 1.8f, .axis = kUp});
  mover.Grabbed.Connect(figure, [&stage, &figure] {
    Squash(figure, 0.2f);
    PopRing(stage, figure.Position() + kUp, kWhite, {.scale = 3.5f});
  });
  std::vector<Ref<Node>> looks;
  for (const ToolLook& tool : ToolLooks()) {
    // The argument is evaluated before the new entry is added, so the list is empty for the first
    // tool alone and only that one starts active. The order of ToolLooks() becomes the item index,
    // so reordering it changes which look an item gets.
    looks.emplace_back(AddModel(figure, tool.name, CachedMesh(tool.shape), {.active = looks.empty()}));
  }
  return looks;
}

}  // namespace

Broom AddBroom(Node& root, Camera& camera, CollectLeavesInputManager& input, CollectLeavesBaseMagnet& goal) {
  Node& broom = root.AddChild("Broom", {.position = OnGround(kStart), .layer = kBristleLayer});
  Node& model = broom.AddChild("Model");
  RigidBody& body = AddBody(broom);
  broom.Add<SwivelHead>({.body = body, .bristles = AddBristles(broom), .model = model});
  // EmpowerMagnet widens the sphere collider it finds on this node, so this has to stay the one
  // sphere here. As a trigger it tells the magnet about peppers without pushing them.
  broom.Add<SphereCollider>({.radius = kMagnetReach, .trigger = true});

  auto& mover = broom.Add<CollectLeavesBroomMover>({.rigidbody = body,
                                                    .camera = camera,
                                                    .input = input,
                                                    .particleSystem1 = AddDust(model),
                                                    .particleSystem2 = AddStirredLeaves(model),
                                                    .particleSystem3 = AddGlitter(model),
                                                    .baseMagnet = goal});
  return {.mover = mover, .magnet = broom.Add<CollectLeavesBroomMagnet>(), .looks = AddLooks(root, model, mover)};
}

}  // namespace zestivo::collect_peppers
