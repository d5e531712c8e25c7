/*
 * Assembles the minigame: camera, touch input, canvas with gauge, and the game component, which
 * gets a list of level factories, one per layout. A level consists of the diner, an eater with a
 * trigger box before his mouth, the eatables, and the rules component that ties them together.
 * Factories and eatables hold a reference to the input manager, so `Build` creates it before it
 * asks for the levels. From then on signals drive the work: `LevelReady` links the gauge and the
 * tutorial to the new level, and `Won` starts the celebration.
 */
#include "game/minigames/peppermeter/template.h"

#include "engine/animation/tween.h"
#include "engine/physics/colliders.h"
#include "engine/ui/canvas.h"
#include "engine/ui/touch_surface.h"
#include "game/art/effects/celebration.h"
#include "game/art/effects/streams.h"
#include "game/art/food/peppers.h"
#include "game/art/model.h"
#include "game/art/scenery/stage.h"
#include "game/framework/interface/easy_tutorial_handler.h"
#include "game/framework/stacking.h"
#include "game/minigames/peppermeter/diner.h"
#include "game/minigames/peppermeter/heat_gauge.h"
#include "game/minigames/peppermeter/peppermeter_minigame_manager.h"
#include "game/minigames/peppermeter/taster.h"
#include "game/minigames/shared/rehearsal.h"

namespace zestivo::peppermeter {
namespace {

using Game = PeppermeterMinigameManager;

constexpr art::Shot kShot{.from = {0, 18.5f, -16}, .at = {0, 2.6f, -0.6f}, .fieldOfView = 40};
/// The gauge shows a little heat before the first bite.
constexpr float kStartingFill = 0.2f;
constexpr Vec3 kSeat{0, 3.1f, 5.6f};
constexpr float kEaterScale = 1.55f;
/// The box before the mouth that takes what is dragged into it; it begins at `kReachStart`.
constexpr Vec3 kReachSize{4.4f, 4, 3.2f};
constexpr float kGrip = 0.8f;
constexpr float kReturnSeconds = 0.35f;
constexpr float kPlaceSeconds = 0.3f;

// `index` matters only to normal peppers: odd gives a yellow bell, even a green jalapeno. It
// counts servings of whatever type, so two normal peppers at indexes 1 and 3 are both bells, and
// reordering a layout can change their looks.
MeshPtr MeshOf(ConsumableType type, int index) {
  switch (type) {
    case ConsumableType::HotPepper:
      return art::PepperMesh({art::PepperKind::Chili, art::kRed, art::Detail::Prop});
    case ConsumableType::NormalPepper:
      return index % 2 ? art::PepperMesh({art::PepperKind::Bell, art::kYellow, art::Detail::Prop})
                       : art::PepperMesh({art::PepperKind::Jalapeno, art::kGreen, art::Detail::Prop});
    case ConsumableType::Poop:
      return art::CachedMesh(Poop);
  }
  return {};
}

// Yaw and scale go on the child model and not on the node, so the collider keeps its radius of
// `kGrip` whatever the size of the food.
PeppermeterEatableObject& AddEatable(Node& level, const Serving& serving, int index, PeppermeterInputManager& input) {
  const bool isPoop = serving.type == ConsumableType::Poop;
  const float rest = isPoop ? 0.16f : 0.62f;
  // `serving.place` is two-dimensional; its y becomes the z of the node.
  Node& node = level.AddChild("Eatable", {.position = {serving.place.x, rest, serving.place.y}});
  const float scale = isPoop ? 1.05f : serving.type == ConsumableType::HotPepper ? 1.25f : 1.15f;
  Node& model =
      art::AddModel(node, "Model", MeshOf(serving.type, index), {.euler = {0, serving.yaw, 0}, .scale = Vec3(scale)});
  // The flame is a child of the model and grows with it: its offset of 0.3 ends up 0.375 above the
  // node at the hot pepper's scale of 1.25.
  if (serving.type == ConsumableType::HotPepper) {
    art::AddFlame(model, {.position = {0, 0.3f, 0}, .euler = {-90, 0, 0}, .scale = 0.35f, .reach = 0.35f});
  }
  // Poop rests lower than a pepper, so its sphere is raised: 0.16 + 0.45 = 0.61, nearly the 0.62
  // at which peppers are centred.
  node.Add<SphereCollider>({.radius = kGrip, .center = {0, isPoop ? 0.45f : 0, 0}});
  return node.Add<PeppermeterEatableObject>(
      {.type = serving.type, .returnSpeed = kReturnSeconds, .placeSpeed = kPlaceSeconds, .inputManager = input});
}

// The eater's behaviour and the eatables come before the rules, which take references to both. The
// returned rules belong to `level`.
PeppermeterLevelManager& BuildLevel(Node& level, const Layout& layout, PeppermeterInputManager& input) {
  AddDiner(level, layout);
  AddCrockery(level, layout);

  art::Eater& eater =
      art::AddEater(level, {.look = layout.eater, .chinUp = 24}, {.position = kSeat, .scale = Vec3(kEaterScale)});
  art::AddModel(eater.Hand(art::Side::Left), "Milk", art::CachedMesh(MilkGlass));
  // The cues are keyed by the names that the behaviour declares. The finishing mood has an
  // infinite duration, so he goes on cheering.
  Animator& animator =
      art::AddCues(eater, {{std::string(PeppermeterEaterBehaviour::kEat), art::Mood::Chewing, 0.8f},
                           {std::string(PeppermeterEaterBehaviour::kAngry), art::Mood::Angry, 1.4f},
                           {std::string(PeppermeterEaterBehaviour::kFinish), art::Mood::Cheering, kInfinity}});
  // `AddTutorial` looks this node up by its name. The box spans y from -0.4 to 3.6, and z from
  // `kReachStart` to 3.2 beyond it.
  Node& reach = level.AddChild("Reach", {.position = {0, kReachSize.y / 2 - 0.4f, kReachStart + kReachSize.z / 2}});
  reach.Add<BoxCollider>({.size = kReachSize, .trigger = true});
  auto& behaviour = reach.Add<PeppermeterEaterBehaviour>({.target = eater.Mouth(), .animator = animator});

  std::vector<Ref<PeppermeterEatableObject>> eatables;
  for (const Serving& serving : layout.servings) {
    // The size is read before the new element is added, so it is the index of this serving: 0, 1,
    // 2 and so on.
    eatables.emplace_back(AddEatable(level, serving, std::ssize(eatables), input));
  }
  auto& rules = level.Add<PeppermeterLevelManager>({.eatables = std::move(eatables),
                                                    .plane = level.AddChild("CounterTop"),
                                                    .hotPepperFillRate = layout.hotPepperFillRate,
                                                    .pepperFillRate = layout.pepperFillRate,
                                                    .poopDecreaseRate = layout.poopDecreaseRate,
                                                    .eater = behaviour});
  // The `LevelReady` handler fetches this component from the level's node, so it has to be added
  // here.
  level.Add<Taster>({.eater = eater, .level = rules});
  return rules;
}

// Nothing is built yet. Each factory keeps references to its layout and to `input`, so both must
// outlive the returned list.
Game::Levels Levels(PeppermeterInputManager& input) {
  Game::Levels levels;
  for (const Layout& layout : Layouts()) {
    levels.push_back({"Level", [&layout, &input](Node& level) -> PeppermeterLevelManager& {
                        return BuildLevel(level, layout, input);
                      }});
  }
  return levels;
}

/// The hand drags the nearest pepper into the mouth until the player picks one up.
void AddTutorial(Game& game, PeppermeterLevelManager& level) {
  // The eater sits at positive z, so the pepper with the greatest z is the nearest to him. On a
  // tie the earlier one stays. A layout needs at least one pepper, since `first` is dereferenced
  // below.
  const PeppermeterEatableObject* first = nullptr;
  for (const Ref<PeppermeterEatableObject>& eatable : level.Eatables()) {
    if (!IsPepper(eatable->ConsumableType)) continue;
    if (!first || eatable->GetNode().Position().z > first->GetNode().Position().z) first = &*eatable;
  }
  auto& tutorial = level.GetNode().Add<EasyTutorialHandler>(
      {.tutorialPhases = {{game.MiniGameCamera(), HandActionTypes::Drag, first->GetNode(),
                           *level.GetNode().FindDescendant("Reach"), LoopTypes::Normal, 1.3f}}});
  game.PlayBegan.Connect(tutorial, [&tutorial] { tutorial.ShowTutorial(0, 0.4f); });
  // Poop is connected too, so grabbing anything at all ends the tutorial.
  for (const Ref<PeppermeterEatableObject>& eatable : level.Eatables()) {
    eatable->Grabbed.Connect(tutorial, &EasyTutorialHandler::Finish);
  }
}

MiniGameManager& Build(Node& root) {
  Camera& camera = art::AddCamera(root, kShot);
  auto& input = AddTouchSurface(root).GetNode().Add<PeppermeterInputManager>();
  Node& canvas = AddCanvas(root, "Canvas", kGameCanvasOrder);
  const HeatGauge gauge = AddHeatGauge(canvas, kStartingFill);

  auto& game = root.Add<Game>({.camera = camera,
                               .canvas = canvas.Get<Canvas>(),
                               .levelPrefabs = Levels(input),
                               .thermometer = gauge.fill,
                               .pepperIcon = gauge.icon});
  // `fill` is captured by value because the local `gauge` is gone by the time the signal is
  // raised.
  game.LevelReady.Connect(game, [&game, fill = gauge.fill](PeppermeterLevelManager& level) {
    level.GetNode().Get<Taster>().Watch(*fill);
    AddTutorial(game, level);
  });
  game.Won.Connect(camera, [&camera, &glass = *gauge.fill->GetNode().Parent()] {
    art::CelebrateWin(camera);
    Tween::Scale(glass, 1.12f, 0.14f).Eased(Ease::OutQuad).PingPong(2);
  });
  return game;
}

// Builds the scene and then each level on the same stage. The levels need the input manager, which
// is found in the tree that `Build` has made.
void WarmUp() {
  Rehearse(Build, [](Node& stage) {
    for (const auto& level : Levels(*stage.FindInTree<PeppermeterInputManager>())) level.Instantiate(stage);
  });
}

}  // namespace

// The number of variants comes from the same layouts as the level factories, so the two stay in
// step when a layout is added.
MiniGameTemplate Template() {
  return {.type = MiniGameTypes::Peppermeter,
          .name = "Peppermeter",
          .variants = static_cast<int>(Layouts().size()),
          .lighting = {.customShadowDistance = 40},
          .build = Build,
          .warmUp = WarmUp};
}

}  // namespace zestivo::peppermeter
