/*
 * Puts the whole game together from the layouts. `Build` makes the camera and the manager and
 * gives the manager one level builder for each layout. `BuildLevel` sets up the scenery, the pins
 * and the two receptacles before it fills the hopper, because `FillHopper` needs the `FarmKid`
 * that `AddReceptacles` returns. `WarmUp` runs the same `BuildLevel` backstage, so building a
 * level must work without a running manager.
 */
#include "game/minigames/pull_the_pin_peppers/template.h"

#include "engine/physics/colliders.h"
#include "engine/scene/scene.h"
#include "game/art/effects/celebration.h"
#include "game/art/effects/particle_looks.h"
#include "game/art/scenery/stage.h"
#include "game/framework/interface/easy_tutorial_handler.h"
#include "game/minigames/pull_the_pin_peppers/bin.h"
#include "game/minigames/pull_the_pin_peppers/farm.h"
#include "game/minigames/pull_the_pin_peppers/farm_kid.h"
#include "game/minigames/pull_the_pin_peppers/hopper.h"
#include "game/minigames/pull_the_pin_peppers/pin_mini_game_manager.h"
#include "game/minigames/pull_the_pin_peppers/pin_shredder.h"
#include "game/minigames/pull_the_pin_peppers/ring_pull.h"

namespace zestivo::pull_the_pin_peppers {
namespace {

constexpr art::Shot kShot{.from = {0, 11.5f, -25}, .at = {0, 8.1f, 0}, .fieldOfView = 37.6f};
constexpr float kArrivalHeight = 3;

/// The two triggers share all the space below the hopper, so whatever falls arrives somewhere.
void AddCatchment(Node& receptacle, const Layout& layout, art::Side side) {
  constexpr Vec3 kSize{100, 10, 2};
  // With spouts at x = -2 and 4 the border is 1, and a trigger on the positive side is centred at
  // 51 and covers 1 to 101. Its top is at the arrival height, 3.
  const float border = (layout.Spout(art::Side::Left).x + layout.Spout(art::Side::Right).x) / 2;
  // The receptacle's scale is cancelled, or the mouth's 1.27 would stretch the trigger over the
  // border.
  Node& trigger = receptacle.AddChild("Catchment", {.scale = kOne / receptacle.LocalScale()});
  trigger.SetPosition({border + SignOf(side) * kSize.x / 2, kArrivalHeight - kSize.y / 2, 0});
  trigger.Add<BoxCollider>({.size = kSize, .trigger = true});
}

ParticleEmitter& AddCrumbs(Node& mouth, float yaw) {
  return mouth.AddChild("Crumbs", {.euler = {-35, yaw, 0}, .active = false})
      .Add<ParticleEmitter>({.bursts = {{6, 0.12f}},
                             .duration = 0.8f,
                             .looping = false,
                             .playOnEnable = false,
                             .shape = EmitterShape::Cone(25),
                             .lifetime = {0.4f, 0.6f},
                             .speed = {3, 5},
                             .size = 0.16f,
                             .sizeOverLife = art::PopAndShrink(0.1f, 0.7f),
                             .gravity = kDown * 14.0f,
                             .look = art::SeedLook()});
}

art::Eater& AddMouth(Node& level, const Layout& layout) {
  using art::Mood;
  auto& eater = art::AddEater(level, {.look = layout.kid, .mood = Mood::Eager, .chinUp = 16},
                              {.position = {layout.Spout(layout.kidSide).x, 2.35f, 1.55f}, .scale = Vec3(1.27f)});
  // These names must match those the shredder and the bin ask for; a state that is not found plays
  // nothing and ends at once.
  art::AddCues(
      eater, {{"Pin_Shredder", Mood::Chewing, 0.8f}, {"Disgust", Mood::Disgusted, 1.2f}, {"Angry", Mood::Angry, 1.2f}});
  // Two emitters, one turned to each side, satisfy the shredder's need for none or at least two.
  eater.GetNode().Add<PinShredder>({.particleSystems = {AddCrumbs(eater.Mouth(), -60), AddCrumbs(eater.Mouth(), 60)}});
  AddCatchment(eater.GetNode(), layout, layout.kidSide);
  return eater;
}

FarmKid& AddReceptacles(Node& level, const Layout& layout) {
  // The eater is made first because the bin is handed its animator, to show anger at a wasted
  // pepper.
  art::Eater& eater = AddMouth(level, layout);
  Node& bin =
      AddBin(level, {layout.Spout(layout.BinSide()).x, kCounterTop, 0}, eater.GetNode().Get<Animator>()).GetNode();
  AddCatchment(bin, layout, layout.BinSide());
  return level.Add<FarmKid>({.eater = eater, .binOpening = bin.AddChild("Opening", {.position = kUp * 1.1f})});
}

PinMiniGameLevelData& FillHopper(Node& level, const Layout& layout, FarmKid& kid) {
  auto& contents = level.Add<PinMiniGameLevelData>();
  for (const Row& row : layout.rows) {
    for (size_t i = 0; i < row.things.size(); ++i) {
      // A row of three gives 0, 0.5 and 1, so the outer things lie on `first` and `last`.
      MoneyBale& bale =
          AddThing(level, row.things[i], Lerp(row.first, row.last, InverseLerp(0, row.things.size() - 1, i)));
      (bale.IsPepper() ? contents.PepperList : contents.OtherObjectsList).emplace_back(bale);
      // The kid follows junk as well as peppers, each with the colour of its kind.
      kid.Follow(bale, ColorOf(row.things[i]));
    }
  }
  return contents;
}

/// The hand tugs at the right first pin until any pin moves.
void ShowTutorial(Node& level, Camera& camera) {
  const std::vector<Pin*> pins = level.FindAllInTree<Pin>();
  Node& ring = pins.front()->GetNode();
  Node& along = level.AddChild("PullTo", {.position = ring.Position() - ring.Right() * 0.75f});
  auto& tutorial = level.Add<EasyTutorialHandler>(
      {.tutorialPhases = {{camera, HandActionTypes::Drag, ring, along, LoopTypes::Normal, 1}}});
  tutorial.ShowTutorial(0, 0.5f);
  // Every pin ends the tutorial, not just the one shown, since the player may pull another first.
  for (Pin* pin : pins) pin->MoveStarted.Connect(tutorial, &EasyTutorialHandler::Finish);
}

PinMiniGameLevelData& BuildLevel(Node& level, const Layout& layout) {
  AddFarm(level, layout);
  AddHopper(level, layout);
  for (const PinPlace& place : layout.pins) AddRingPull(level, place);
  return FillHopper(level, layout, AddReceptacles(level, layout));
}

MiniGameManager& Build(Node& root) {
  Camera& camera = art::AddCamera(root, kShot);
  PinMiniGameManager::Settings settings{.mainCamera = camera};
  for (const Layout& layout : Layouts()) {
    // The builder keeps a reference to the layout and runs later, so what `Layouts()` returns must
    // outlive the game.
    settings.levelPrefabs.push_back(
        {"Level", [&layout](Node& level) -> PinMiniGameLevelData& { return BuildLevel(level, layout); }});
  }
  auto& game = root.Add<PinMiniGameManager>(settings);
  game.Started.Connect(game, [&game] { ShowTutorial(game.CurrentLevel->GetNode(), game.MiniGameCamera()); });
  // Raised only when the last pepper is in; if the grace time runs out instead, this handler
  // brings neither a celebration nor a call to `Finish`.
  game.LastPepperArrived.Connect(game, [&game] {
    if (game.IsSuccess) art::CelebrateWin(game.MiniGameCamera());
    game.CurrentLevel->GetNode().Get<FarmKid>().Finish(game.IsSuccess);
  });
  return game;
}

void WarmUp() {
  Node& rehearsal = Scene::Backstage().AddChild("Rehearsal");
  for (const Layout& layout : Layouts()) BuildLevel(rehearsal.AddChild("Level"), layout);
  rehearsal.Destroy();
}

}  // namespace

MiniGameTemplate Template() {
  return {.type = MiniGameTypes::PullThePinPeppers,
          .name = "PullThePinPeppers",
          .variants = static_cast<int>(Layouts().size()),
          .lighting = {.customSun = CustomSun{.euler = {30, 24, 0}, .light = {.shadowStrength = 0.75f}},
                       .customShadowDistance = 33},
          .build = Build,
          .warmUp = WarmUp};
}

}  // namespace zestivo::pull_the_pin_peppers
