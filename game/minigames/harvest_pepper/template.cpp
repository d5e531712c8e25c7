#include "game/minigames/harvest_pepper/template.h"

#include "engine/animation/tween.h"
#include "engine/physics/colliders.h"
#include "engine/ui/touch_surface.h"
#include "game/art/effects/celebration.h"
#include "game/art/food/peppers.h"
#include "game/art/model.h"
#include "game/art/palette.h"
#include "game/art/props/kitchenware.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/smooth_union.h"
#include "game/art/shapes/solids.h"
#include "game/framework/interface/easy_tutorial_handler.h"
#include "game/minigames/harvest_pepper/farmer.h"
#include "game/minigames/harvest_pepper/greenhouse.h"
#include "game/minigames/harvest_pepper/harvest_pepper_ground.h"
#include "game/minigames/harvest_pepper/harvest_peppers_minigame_manager.h"
#include "game/minigames/harvest_pepper/levels.h"
#include "game/minigames/harvest_pepper/machine.h"
#include "game/minigames/shared/rehearsal.h"

namespace zestivo::harvest_pepper {
namespace {

using Game = HarvestPeppersMinigameManager;
using art::Detail;
using art::PepperKind;

constexpr art::Shot kShot{.from = {0, 20.5f, -16.5f}, .at = {0, 1.6f, 4.6f}, .fieldOfView = 42};
constexpr float kCrateZ = -3.4f;
constexpr float kCrateSpacing = 3.3f;
constexpr Vec3 kCrateSize{2.8f, 1.1f, 2.2f};
constexpr float kPipeMouth = 2.9f;
constexpr Vec3 kFarmer{0, 2.9f, 14.6f};

bool IsBelly(PepperType type) { return static_cast<int>(type) % 2 == 1; }

Color ColourOf(PepperType type) {
  constexpr Color kColours[] = {art::kGreen, art::kYellow, art::kPurple, art::kRed};
  return kColours[static_cast<int>(type) / 2];
}

art::PepperLook LookOf(PepperType type) {
  return {IsBelly(type) ? PepperKind::Bell : PepperKind::Chili, ColourOf(type), Detail::Crowd};
}

// The plant.

art::Shape Leaf(Vec3 at, float yaw, float tilt) {
  return art::Ellipsoid({0.5f, 0.08f, 0.26f}, 8).Moved({0.44f, 0, 0}).Placed(at, {0, yaw, tilt});
}

art::Shape PlantShape() {
  using namespace art;
  const Color leafGreen = Color::Hex(0x2E9A55);
  Shape plant =
      Tube({{0, 0, 0}, {0.05f, 1.2f, 0}, {-0.04f, 2.4f, 0.02f}}, {0.11f, 0.08f, 0.05f}).Painted(kStem, kSatin);
  Shape leaves;
  for (int i = 0; i < 18; ++i) {
    const float y = 0.55f + 0.11f * i;
    leaves += Leaf({0, y, 0}, 137.5f * i, -24 + 2.2f * i);
  }
  leaves += SmoothUnion(
      {{{0, 2.5f, 0}, {0.6f, 0.38f, 0.6f}}, {{0.3f, 2.3f, 0.2f}, Vec3(0.35f)}, {{-0.3f, 2.3f, -0.2f}, Vec3(0.35f)}},
      0.1f, 160);
  plant += leaves.PaintedBy(
      [&](Vec3 p) { return Lerp(leafGreen.Darker(0.2f), leafGreen.Lighter(0.2f), InverseLerp(0.6f, 2.7f, p.y)); },
      kSatin);
  return plant + Ellipsoid({0.45f, 0.12f, 0.45f}, 10).Painted(Color::Hex(0x5E3A22), kMatte);
}

/// Peppers hang around the stalk, each lower and further round than the last.
Vec3 HangingPlace(int index, float yaw) {
  const float angle = glm::radians(yaw + 131.0f * index);
  const float height = 1.75f - 0.36f * (index % 3);
  return {0.86f * std::cos(angle), height, 0.86f * std::sin(angle)};
}

HarvestPepperBehaviour& AddPepper(Node& stalk, PepperType type, int index, float yaw) {
  const Vec3 place = HangingPlace(index, yaw);
  const float outward = -glm::degrees(std::atan2(place.z, place.x));
  const bool belly = IsBelly(type);
  Node& pepper = stalk.AddChild("Pepper", {.position = place, .euler = {belly ? 0 : -70.0f, outward + 90, 0}});
  art::AddPepper(pepper, LookOf(type), {.scale = Vec3(belly ? 0.8f : 0.72f)});
  if (belly) {
    pepper.Add<SphereCollider>({.radius = 0.4f, .surface = {.bounce = 0.2f}});
  } else {
    pepper.Add<CapsuleCollider>({.radius = 0.22f, .height = 1.4f, .axis = Axis::Z, .surface = {.bounce = 0.2f}});
  }
  auto& body = pepper.Add<RigidBody>({.kinematic = true,
                                      .gravityScale = 2.5f,
                                      .damping = 1,
                                      .angularDamping = 2,
                                      .interpolate = true,
                                      .continuous = true});
  return pepper.Add<HarvestPepperBehaviour>({.rigidbody = body, .pepperType = type});
}

HarvestPlantBehaviour& AddPlant(Node& level, const Plant& plant, std::vector<Ref<HarvestPepperBehaviour>>& peppers) {
  Node& root = level.AddChild("Plant", {.position = {plant.place.x, 0.3f, plant.place.y}});
  Node& stalk = root.AddChild("Stalk");
  art::AddModel(stalk, "Leaves", art::CachedMesh(PlantShape), {.euler = {0, plant.yaw, 0}});
  for (size_t i = 0; i < plant.peppers.size(); ++i) {
    peppers.emplace_back(AddPepper(stalk, plant.peppers[i], static_cast<int>(i), plant.yaw));
  }
  root.Add<CapsuleCollider>({.radius = 1.1f, .height = 4, .center = {0, 1.4f, 0}, .trigger = true});

  constexpr float kBendSeconds = 0.35f;
  const Vec3 lean{14 * std::cos(glm::radians(plant.yaw)), 0, 14 * std::sin(glm::radians(plant.yaw))};
  auto& animator = root.Add<Animator>();
  animator.AddState("Bend", Clip(kBendSeconds).Euler(stalk, {{0, kZero}, {kBendSeconds, lean, Ease::OutBack}}))
      .SpeedFrom(HarvestPlantBehaviour::kSpeed);
  return root.Add<HarvestPlantBehaviour>({.animator = animator});
}

// The crates.

art::Shape Label(PepperType type) {
  using namespace art;
  return Box({1.3f, 0.7f, 0.08f}, 0.05f).Painted(kPorcelain, kSatin) +
         Pepper({LookOf(type).kind, ColourOf(type), Detail::Prop})
             .Placed({0, 0, -0.12f}, {0, 90, IsBelly(type) ? 0 : 20}, 0.36f);
}

/// It comes up out of the floor on the bed's side of the crate and bends over into it.
art::Shape PipeShape() {
  using namespace art;
  const std::vector<Vec3> path{{0, -kPipeMouth, 2}, {0, -0.4f, 1.9f}, {0, 0.7f, 1.1f}, {0, 0.4f, 0.1f}, {0, 0, 0}};
  return Tube(path, {0.3f, 0.3f, 0.3f, 0.3f, 0.3f}, {.sides = 14, .steps = 6}).Painted(kSteel, kGlossy) +
         Torus(0.34f, 0.09f, 16, 6).Painted(kSteel.Darker(0.2f)).Moved({0, 0.02f, 0});
}

Animator& AddPipe(Node& level, Vec3 mouth) {
  Node& pipe = level.AddChild("Pipe", {.position = mouth});
  Node& model = art::AddModel(pipe, "Model", art::CachedMesh(PipeShape));
  auto& animator = pipe.Add<Animator>();
  animator.AddState("Idle");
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
void AddBadge(Node& crate, HarvestCrateBehaviour& behaviour) {
  Node& badge = art::AddTrim(crate, "Badge", art::CachedMesh(Badge),
                             {.position = {1, 1.7f, -1.4f}, .scale = Vec3(0.7f), .active = false});
  badge.LookAt(2.0f * badge.Position() - kShot.from);
  behaviour.OnCrateFulled.Connect(behaviour, [&badge] {
    if (badge.IsActive()) return;
    badge.SetActive(true);
    badge.SetLocalScale(0.15f);
    Tween::Scale(badge, 0.7f, 0.45f).Eased(Ease::OutBack);
  });
}

HarvestCrate AddCrate(Node& level, PepperType type, float x) {
  Node& crate = level.AddChild("Crate", {.position = {x, 0, kCrateZ}});
  art::AddModel(crate, "Crate", art::CachedMesh([] { return art::Crate(kCrateSize); }));
  art::AddTrim(crate, "Label", art::CachedMesh([type] { return Label(type); }, type),
               {.position = {0, kCrateSize.y * 0.55f, -kCrateSize.z / 2 - 0.05f}});

  constexpr float kWall = 0.2f;
  const Vec3 half = kCrateSize / 2.0f;
  crate.Add<BoxCollider>({.size = {kCrateSize.x, 0.3f, kCrateSize.z}, .center = {0, 0.15f, 0}});
  for (const float side : {-1.0f, 1.0f}) {
    crate.Add<BoxCollider>(
        {.size = {kWall, kCrateSize.y, kCrateSize.z}, .center = {side * (half.x - kWall / 2), half.y, 0}});
    crate.Add<BoxCollider>(
        {.size = {kCrateSize.x, kCrateSize.y, kWall}, .center = {0, half.y, side * (half.z - kWall / 2)}});
  }
  crate.Add<BoxCollider>(
      {.size = kCrateSize - Vec3(0.5f, 0.3f, 0.5f), .center = {0, half.y + 0.2f, 0}, .trigger = true});

  Node& spawn = level.AddChild("Drop", {.position = {x, kPipeMouth - 0.4f, kCrateZ}});
  auto& behaviour = crate.Add<HarvestCrateBehaviour>({.pipe = AddPipe(level, {x, kPipeMouth, kCrateZ})});
  AddBadge(crate, behaviour);
  return {.PepperType = type, .PepperSpawnPoint = spawn, .HarvestCrateBehaviour = behaviour};
}

void AddGround(Node& level) {
  Node& ground = level.AddChild("Ground");
  ground.Add<BoxCollider>({.size = {60, 2, 60}, .center = {0, -1, 6}, .surface = {.friction = 0.6f}});
  ground.Add<BoxCollider>({.size = {13.6f, 0.3f, 11.6f}, .center = {0, 0.15f, 6.6f}});
  ground.Add<BoxCollider>({.size = {60, 0.25f, 60}, .center = {0, 0.1f, 6}, .trigger = true});
  ground.Add<HarvestPepperGround>();
}

HarvestLevelManager& BuildLevel(Node& level, const Layout& layout) {
  AddGround(level);
  HarvestLevelManager::Settings settings;
  const float first = -(static_cast<float>(layout.crates.size()) - 1) * kCrateSpacing / 2;
  for (size_t i = 0; i < layout.crates.size(); ++i) {
    settings.harvestCrates.push_back(AddCrate(level, layout.crates[i], first + kCrateSpacing * static_cast<float>(i)));
  }
  for (const Plant& plant : layout.plants)
    settings.plants.emplace_back(AddPlant(level, plant, settings.pepperBehaviours));
  return level.Add<HarvestLevelManager>(std::move(settings));
}

Game::Levels Levels() {
  Game::Levels levels;
  for (const Layout& layout : Layouts()) {
    levels.push_back({"Level", [&layout](Node& level) -> HarvestLevelManager& { return BuildLevel(level, layout); }});
  }
  return levels;
}

Farmer& AddFarmer(Node& root, Node& vacuum) {
  const art::EaterLook look{.skin = art::kSkinTan,
                            .hair = art::Hair::Pigtails,
                            .hairColor = Color::Hex(0x8A4A22),
                            .hat = art::Hat::Straw,
                            .hatColor = art::kRed,
                            .build = art::Build::Bust,
                            .shirt = Color::Hex(0x3F7FD6),
                            .scarf = art::kYellow};
  auto& eater = art::AddEater(root, {.look = look, .chinUp = 26}, {.position = kFarmer, .scale = Vec3(2.1f)});
  return root.Add<Farmer>({.eater = eater, .vacuum = vacuum});
}

/// The hand drags the head across the first row until the player takes over.
void AddTutorial(Game& game, HarvestVacuumController& vacuum, HarvestInputController& input) {
  Node& root = game.GetNode();
  Node& row = root.AddChild("SuckHere", {.position = {-3, kHeadHeight, 4}});
  auto& tutorial =
      root.Add<EasyTutorialHandler>({.tutorialPhases = {{game.MiniGameCamera(), HandActionTypes::Drag, vacuum.GetNode(),
                                                         row, LoopTypes::Normal, 1.3f}}});
  game.PlayBegan.Connect(tutorial, [&tutorial] { tutorial.ShowTutorial(0, 0.3f); });
  input.OnSelected.Connect(tutorial, [&tutorial](Vec3) { tutorial.Finish(); });
}

MiniGameManager& Build(Node& root) {
  Camera& camera = art::AddCamera(root, kShot);
  AddGreenhouse(root);
  auto& input = AddTouchSurface(root).GetNode().Add<HarvestInputController>();
  HarvestVacuumController& vacuum = AddVacuum(root, input);
  Farmer& farmer = AddFarmer(root, vacuum.GetNode());

  auto& game = root.Add<Game>({.camera = camera, .levelPrefabs = Levels(), .vacuumController = vacuum});
  AddTutorial(game, vacuum, input);
  vacuum.Sucked.Connect(farmer, [&farmer](Node&) { farmer.Admire(); });
  game.PlayBegan.Connect(farmer, [&game, &farmer] { farmer.Watch(*game.CurrentLevel); });
  game.Won.Connect(farmer, &Farmer::Cheer);
  game.Won.Connect(camera, [&camera] { art::CelebrateWin(camera); });
  return game;
}

void WarmUp() {
  Rehearse(Build, [](Node& stage) {
    for (const auto& level : Levels()) level.Instantiate(stage);
  });
}

}  // namespace

MiniGameTemplate Template() {
  return {.type = MiniGameTypes::HarvestPepper,
          .name = "HarvestPepper",
          .variants = static_cast<int>(Layouts().size()),
          .build = Build,
          .warmUp = WarmUp};
}

}  // namespace zestivo::harvest_pepper
