/*
 * Puts the harvest game together and offers it as a template. Build sets up the camera,
 * greenhouse, touch input, vacuum, farmer and game manager, then wires them by events: a sucked
 * pepper, the start of play and a win reach the farmer, the camera or the tutorial that way. The
 * levels are callbacks, one per layout, that run BuildLevel when instantiated. The input has to
 * exist before the vacuum, and the vacuum before the farmer and the game, since they are passed
 * on.
 */
#include "game/minigames/harvest_pepper/template.h"

#include "engine/physics/colliders.h"
#include "engine/ui/touch_surface.h"
#include "game/art/effects/celebration.h"
#include "game/art/palette.h"
#include "game/art/scenery/stage.h"
#include "game/framework/interface/easy_tutorial_handler.h"
#include "game/minigames/harvest_pepper/crates.h"
#include "game/minigames/harvest_pepper/farmer.h"
#include "game/minigames/harvest_pepper/greenhouse.h"
#include "game/minigames/harvest_pepper/harvest_pepper_ground.h"
#include "game/minigames/harvest_pepper/harvest_peppers_minigame_manager.h"
#include "game/minigames/harvest_pepper/levels.h"
#include "game/minigames/harvest_pepper/machine.h"
#include "game/minigames/harvest_pepper/plants.h"
#include "game/minigames/shared/drag_hint.h"
#include "game/minigames/shared/rehearsal.h"

namespace zestivo::harvest_pepper {
namespace {

using Game = HarvestPeppersMinigameManager;

constexpr art::Shot kShot{.from = {0, 20.5f, -16.5f}, .at = {0, 1.6f, 4.6f}, .fieldOfView = 42};
constexpr Vec3 kFarmer{0, 2.9f, 14.6f};

void AddGround(Node& level) {
  Node& ground = level.AddChild("Ground");
  ground.Add<BoxCollider>({.size = {60, 2, 60}, .center = {0, -1, 6}, .surface = {.friction = 0.6f}});
  // The raised bed: its top is at 0.3, the height at which AddPlant stands the plants.
  ground.Add<BoxCollider>({.size = {13.6f, 0.3f, 11.6f}, .center = {0, 0.15f, 6.6f}});
  // Spans -0.025 to 0.225 in height: a pepper on the open ground at 0 is in it, one lying on the
  // bed at 0.3 is above it.
  ground.Add<BoxCollider>({.size = {60, 0.25f, 60}, .center = {0, 0.1f, 6}, .trigger = true});
  ground.Add<HarvestPepperGround>();
}

HarvestLevelManager& BuildLevel(Node& level, const Layout& layout) {
  AddGround(level);
  HarvestLevelManager::Settings settings;
  // Centres the row: four crates run from -1.5 to 1.5 spacings. The size becomes a float before
  // the subtraction, so an empty list does not wrap round.
  const float first = -(static_cast<float>(layout.crates.size()) - 1) * kCrateSpacing / 2;
  for (size_t i = 0; i < layout.crates.size(); ++i) {
    settings.harvestCrates.push_back(
        AddCrate(level, layout.crates[i], first + kCrateSpacing * static_cast<float>(i), kShot.from));
  }
  // Each plant also appends its peppers to the settings, so these may be moved into the manager
  // only after the loop.
  for (const Plant& plant : layout.plants)
    settings.plants.emplace_back(AddPlant(level, plant, settings.pepperBehaviours));
  return level.Add<HarvestLevelManager>(std::move(settings));
}

Game::Levels Levels() {
  Game::Levels levels;
  for (const Layout& layout : Layouts()) {
    // The callback keeps a reference to the layout, so the list behind Layouts() has to outlive
    // the levels.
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
  // The goal of the hand's drag, at the height where the head hangs.
  Node& row = root.AddChild("SuckHere", {.position = {-3, kHeadHeight, 4}});
  auto& tutorial =
      root.Add<EasyTutorialHandler>({.tutorialPhases = {{game.MiniGameCamera(), HandActionTypes::Drag, vacuum.GetNode(),
                                                         row, LoopTypes::Normal, 1.3f}}});
  game.PlayBegan.Connect(tutorial, [&tutorial] { tutorial.ShowTutorial(0, 0.3f); });
  auto& hint = row.Add<DragHint>(tutorial);
  input.OnDrag.Connect(hint, [&hint](Vec3 delta, float) { hint.Dragged(Vec2(delta)); });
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
  // The current level is looked up when play begins, not here, where the scene is still being
  // built.
  game.PlayBegan.Connect(farmer, [&game, &farmer] { farmer.Watch(*game.CurrentLevel); });
  game.Won.Connect(farmer, &Farmer::Cheer);
  game.Won.Connect(camera, [&camera] { art::CelebrateWin(camera); });
  return game;
}

void WarmUp() {
  Rehearse(Build, [](Node& stage) {
    // Instantiates every level, not just one, so that the crates and plants of all layouts are
    // built in the rehearsal.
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
