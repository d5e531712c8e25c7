#include "game/minigames/collect_peppers/field.h"

#include "engine/physics/colliders.h"
#include "engine/physics/ignored_layers.h"
#include "game/minigames/collect_peppers/pepper_border_behaviour.h"

namespace zestivo::collect_peppers {
namespace {

constexpr Surface kSlippery{.friction = 0};
constexpr float kWallHeight = 2.4f;
/// Too thin for a pepper to rest on without touching the border.
constexpr float kWallThickness = 0.6f;
constexpr float kBorderGap = 0.35f;
constexpr float kBorderDepth = 6;
constexpr float kCeiling = 20;
constexpr float kVast = 1000;

/// A node in the middle of an edge, with +z pointing out of the field.
Node& AddEdge(Node& parent, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  Node& edge = parent.AddChild("Edge", {.position = OnGround((from + to) / 2.0f), .layer = kFenceLayer});
  edge.SetRotation(LookRotation({along.y, 0, -along.x}));
  return edge;
}

}  // namespace

void AddFieldColliders(Node& level, const Field& field, CollectLeavesBaseMagnet& goal) {
  Node& solids = level.AddChild("Solids");
  solids.Add<BoxCollider>({.size = {60, 4, 80}, .center = OnGround({}, -2), .surface = {.friction = 0.4f}});
  // One kinematic body, so that a single listener hears all its triggers.
  Node& border = level.AddChild("Border");
  border.Add<RigidBody>({.kinematic = true});
  border.Add<PepperBorderBehaviour>(goal);
  for (const float height : {-1 - kVast / 2, kCeiling + kVast / 2}) {
    border.Add<BoxCollider>({.size = Vec3(kVast), .center = OnGround({}, height), .trigger = true});
  }

  for (size_t i = 0; i < field.outline.size(); ++i) {
    const Vec2 from = field.outline[i];
    const Vec2 to = field.outline[(i + 1) % field.outline.size()];
    const float length = glm::distance(from, to);
    AddEdge(solids, from, to)
        .Add<BoxCollider>({.size = {length + kWallThickness, 2 * kWallHeight, kWallThickness},
                           .center = kForward * (kWallThickness / 2),
                           .surface = kSlippery});
    AddEdge(border, from, to)
        .Add<BoxCollider>({.size = {length + kBorderDepth, 2 * kCeiling, kBorderDepth},
                           .center = kForward * (kBorderGap + kBorderDepth / 2),
                           .trigger = true});
  }
  for (const Vec2& island : field.islands) {
    solids.AddChild("Island", {.position = OnGround(island), .layer = kFenceLayer})
        .Add<CapsuleCollider>({.radius = kIslandRadius, .height = 9, .surface = kSlippery});
  }

  // Only the bumper meets the fence and only the bristles meet peppers. A counted pepper flies free of everything.
  level.Add<IgnoredLayers>({.pairs = {{kBumperLayer, kDefaultLayer},
                                      {kBristleLayer, kFenceLayer},
                                      {kCountedLayer, kBumperLayer},
                                      {kCountedLayer, kBristleLayer},
                                      {kCountedLayer, kFenceLayer},
                                      {kCountedLayer, kCountedLayer}}});
}

}  // namespace zestivo::collect_peppers
