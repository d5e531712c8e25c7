/*
 * Builds a crate with its label, pipe and badge, and wires them to the behaviour that counts its
 * peppers. AddCrate hangs the crate, the pipe and the drop point side by side on the level, and
 * makes the pipe's animator before the behaviour that holds it. In play a sucked pepper is put at
 * the drop point and the pipe waves, while the behaviour's full signal brings up the badge.
 */
#include "game/minigames/harvest_pepper/crates.h"

#include "engine/animation/tween.h"
#include "engine/physics/colliders.h"
#include "game/art/model.h"
#include "game/art/palette.h"
#include "game/art/props/kitchenware.h"
#include "game/art/shapes/solids.h"
#include "game/minigames/harvest_pepper/pepper_looks.h"

namespace zestivo::harvest_pepper {
namespace {

using art::Detail;

constexpr Vec3 kCrateSize{2.8f, 1.1f, 2.2f};
constexpr float kPipeMouth = 2.9f;

art::Shape Label(PepperType type) {
  using namespace art;
  return Box({1.3f, 0.7f, 0.08f}, 0.05f).Painted(kPorcelain, kSatin) +
         Pepper(LookOf(type, Detail::Prop)).Placed({0, 0, -0.12f}, {0, 90, IsBelly(type) ? 0 : 20}, 0.36f);
}

/// It comes up out of the floor on the bed's side of the crate and bends over into it.
art::Shape PipeShape() {
  using namespace art;
  // Points are relative to the mouth, so the foot at -kPipeMouth stands on the floor once the node
  // is raised by that same height.
  const std::vector<Vec3> path{{0, -kPipeMouth, 2}, {0, -0.4f, 1.9f}, {0, 0.7f, 1.1f}, {0, 0.4f, 0.1f}, {0, 0, 0}};
  return Tube(path, {0.3f, 0.3f, 0.3f, 0.3f, 0.3f}, {.sides = 14, .steps = 6}).Painted(kSteel, kGlossy) +
         Torus(0.34f, 0.09f, 16, 6).Painted(kSteel.Darker(0.2f)).Moved({0, 0.02f, 0});
}

Animator& AddPipe(Node& level, Vec3 mouth) {
  Node& pipe = level.AddChild("Pipe", {.position = mouth});
  Node& model = art::AddModel(pipe, "Model", art::CachedMesh(PipeShape));
  auto& animator = pipe.Add<Animator>();
  animator.AddState("Idle");
  // The model's origin is the mouth, so the squash widens the pipe around that point and leaves
  // the opening where it is.
  animator
      .AddState("Wave",
                Clip(0.35f).Scale(model, {{0, kOne}, {0.12f, {1.35f, 0.8f, 1.35f}}, {0.35f, kOne, Ease::OutBack}}))
      .Then("Idle");
  animator.AnyState().OnTrigger(HarvestCrateBehaviour::kWave, "Wave");
  return animator;
}

art::Shape Badge() {
  using namespace art;
  const std::vector<Vec2> tick{{-0.42f, 0.02f}, {-0.26f, 0.18f}, {-0.1f, 0.02f},
                               {0.3f, 0.42f},   {0.46f, 0.26f},  {-0.1f, -0.3f}};
  return Rod(0.62f, 0.16f, 0.06f, 24).Painted(kGoGreen, kSatin).Turned({90, 0, 0}) +
         Extrusion(tick, 0.1f, 0.02f).Painted(kPorcelain, kSatin).Moved({0, 0, -0.1f});
}

/// A tick that pops up over the crate the first time it is full.
void AddBadge(Node& crate, HarvestCrateBehaviour& behaviour, Vec3 viewpoint) {
  Node& badge = art::AddTrim(crate, "Badge", art::CachedMesh(Badge),
                             {.position = {0, 1.75f, -1.4f}, .scale = Vec3(0.7f), .active = false});
  // Looking at the viewpoint's mirror image turns the -z side, which bears the tick, to the
  // viewer: a badge at z -4.8 seen from z -15 looks at z 5.4.
  badge.LookAt(2.0f * badge.Position() - viewpoint);
  behaviour.OnCrateFulled.Connect(behaviour, [&badge] {
    // The signal comes again with each extra pepper, and a badge already showing must not pop
    // twice.
    if (badge.IsActive()) return;
    badge.SetActive(true);
    badge.SetLocalScale(0.15f);
    Tween::Scale(badge, 0.7f, 0.45f).Eased(Ease::OutBack);
  });
}

}  // namespace

HarvestCrate AddCrate(Node& level, PepperType type, float x, Vec3 viewpoint) {
  Node& crate = level.AddChild("Crate", {.position = {x, 0, kCrateZ}});
  art::AddModel(crate, "Crate", art::CachedMesh([] { return art::Crate(kCrateSize); }));
  art::AddTrim(crate, "Label", art::CachedMesh([type] { return Label(type); }, type),
               {.position = {0, kCrateSize.y * 0.55f, -kCrateSize.z / 2 - 0.05f}});

  constexpr float kWall = 0.2f;
  const Vec3 half = kCrateSize / 2.0f;
  crate.Add<BoxCollider>({.size = {kCrateSize.x, 0.3f, kCrateSize.z}, .center = {0, 0.15f, 0}});
  // The walls are set in by half their thickness to end flush with the crate: in x the centre is
  // at 1.4 - 0.1 = 1.3 and the outer face at 1.4.
  for (const float side : {-1.0f, 1.0f}) {
    crate.Add<BoxCollider>(
        {.size = {kWall, kCrateSize.y, kCrateSize.z}, .center = {side * (half.x - kWall / 2), half.y, 0}});
    crate.Add<BoxCollider>(
        {.size = {kCrateSize.x, kCrateSize.y, kWall}, .center = {0, half.y, side * (half.z - kWall / 2)}});
  }
  // The counting volume stays clear of the walls and spans heights 0.35 to 1.15, from just above
  // the floor collider's 0.3 to just above the rim's 1.1.
  crate.Add<BoxCollider>(
      {.size = kCrateSize - Vec3(0.5f, 0.3f, 0.5f), .center = {0, half.y + 0.2f, 0}, .trigger = true});

  Node& spawn = level.AddChild("Drop", {.position = {x, kPipeMouth - 0.4f, kCrateZ}});
  // The count to collect is left at zero here; HarvestLevelManager::Initialize adds one for each
  // pepper of this colour.
  auto& behaviour = crate.Add<HarvestCrateBehaviour>({.pipe = AddPipe(level, {x, kPipeMouth, kCrateZ})});
  AddBadge(crate, behaviour, viewpoint);
  return {.PepperType = type, .PepperSpawnPoint = spawn, .HarvestCrateBehaviour = behaviour};
}

}  // namespace zestivo::harvest_pepper
