/*
 * Assembles the scene parts that a pepper meets on its way: the level with its walls and border,
 * the goal's large trigger, the eater, and the small trigger at the mouth. The goal and the diner
 * must exist before BuildLevel, which ties the level's border to them. AddMouth takes the
 * animators that AddEater returns, in tool order.
 */
#include "game/minigames/collect_peppers/set_pieces.h"

#include "engine/physics/colliders.h"
#include "game/art/characters/eater.h"
#include "game/minigames/collect_peppers/pepper_border_behaviour.h"

namespace zestivo::collect_peppers {
namespace {

// Only the model is multiplied by the scale. Radius and length go to the capsule collider as they
// stand, so a change of scale needs new values for them too.
struct Produce {
  float scale;
  float radius;
  float length;
  art::Detail detail;
};

/// By `PepperKind`, before a pepper is given its own size.
constexpr Produce kProduce[] = {{0.74f, 0.2f, 1.15f, art::Detail::Crowd},
                                {0.8f, 0.25f, 1, art::Detail::Crowd},
                                {0.8f, 0.4f, 0.85f, art::Detail::Prop}};

}  // namespace

void AddPepper(Node& level, const Spill& spill, float mass) {
  const Produce& produce = kProduce[static_cast<int>(spill.kind)];
  Node& pepper = level.AddChild("Pepper", {.position = OnGround(spill.place, 0.95f)});
  art::AddPepper(pepper, {spill.kind, spill.color, produce.detail}, {.scale = Vec3(produce.scale)});
  pepper.Add<CapsuleCollider>(
      {.radius = produce.radius, .height = produce.length, .axis = Axis::Z, .surface = {.bounce = 0.2f}});
  // Continuous detection keeps a fast pepper from slipping through a thin wall between two physics
  // steps, and interpolation smooths the motion drawn between them.
  pepper.Add<RigidBody>(
      {.mass = mass, .gravityScale = 4, .damping = 3.5f, .angularDamping = 5, .interpolate = true, .continuous = true});
  pepper.Add<Collectibles>();
}

Node& BuildLevel(Node& level, const Layout& layout, CollectLeavesBaseMagnet& goal, Diner& diner, float pepperMass) {
  AddGarden(level, layout.field, layout.style);
  AddFieldColliders(level, layout.field, goal);
  // The border must be in the level's tree by now, because the search result is used straight
  // away.
  level.FindInTree<PepperBorderBehaviour>()->Escaped.Connect(diner, &Diner::CatchEscape);
  for (const Spill& spill : layout.peppers) AddPepper(level, spill, pepperMass);
  return level;
}

CollectLeavesBaseMagnet& AddGoal(Node& root) {
  constexpr Vec3 kSize{20, 30, 16};
  // The centre lies half the depth, 8 units, past the goal line, which puts the near face of the
  // box on the line itself.
  Node& goal = root.AddChild("Goal", {.position = OnGround({0, kGoalLine + kSize.z / 2})});
  goal.Add<BoxCollider>({.size = kSize, .trigger = true});
  return goal.Add<CollectLeavesBaseMagnet>({.startPosition = root.AddChild("Lips", {.position = kEaterMouth})});
}

Ref<Animator> AddEater(Node& root, const art::EaterLook& look, bool active) {
  auto& eater = art::AddEater(root, {.look = look, .chinUp = 30},
                              {.position = kEaterHead, .euler = {22, 0, 0}, .scale = Vec3(3.2f), .active = active});
  // The cue takes its name from the constant that PepperDeactivater fires, so the two can't drift
  // apart.
  return art::AddCues(eater, {{PepperDeactivater::kEatTrigger, art::Mood::Chewing, 0.6f}});
}

PepperDeactivater& AddMouth(Node& root, const std::vector<Ref<Animator>>& eaters) {
  Node& mouth = root.AddChild("Mouth", {.position = kEaterMouth});
  // It reaches as far as the goal's magnet leaves off.
  mouth.Add<SphereCollider>({.radius = CollectLeavesBaseMagnet::kLaw.innerRadius, .trigger = true});
  return mouth.Add<PepperDeactivater>({.animators = eaters, .target = mouth});
}

}  // namespace zestivo::collect_peppers
