/*
 * Puts the sweeping game together under one root and describes it to the host through Template.
 * Build makes the camera, goal, broom, eaters, mouth and diner, hands them to the manager, and
 * then hangs the tutorial and the win effects on the manager's signals. Peppers come later, when
 * one of the builders from Levels is run for a layout. A tool's position in ToolLooks ties its
 * eater to its broom look and sets the order of the rewarded items.
 */
#include "game/minigames/collect_peppers/template.h"

#include "engine/physics/colliders.h"
#include "engine/ui/touch_surface.h"
#include "game/art/effects/celebration.h"
#include "game/art/model.h"
#include "game/art/scenery/stage.h"
#include "game/framework/interface/easy_tutorial_handler.h"
#include "game/minigames/collect_peppers/broom.h"
#include "game/minigames/collect_peppers/collect_leaves_mini_game_manager.h"
#include "game/minigames/collect_peppers/diner.h"
#include "game/minigames/collect_peppers/levels.h"
#include "game/minigames/collect_peppers/pepper_border_behaviour.h"
#include "game/minigames/collect_peppers/set_pieces.h"
#include "game/minigames/collect_peppers/tool_looks.h"
#include "game/minigames/shared/rehearsal.h"

namespace zestivo::collect_peppers {
namespace {

using Game = CollectLeavesMiniGameManager;

/// One eater for each tool, of whom only the first is shown.
std::vector<Ref<Animator>> AddEaters(Node& root) {
  std::vector<Ref<Animator>> animators;
  // The list is empty only on the first pass, so the first eater starts active and the others
  // hidden.
  for (const ToolLook& tool : ToolLooks()) animators.push_back(AddEater(root, tool.eater, animators.empty()));
  return animators;
}

RewardedObjectActivator& AddToolSwitch(Node& root, const Broom& broom, const std::vector<Ref<Animator>>& eaters) {
  RewardedObjectActivator::Settings tools;
  // Look and eater are paired by index and switched as one reward, so broom.looks needs an entry
  // for each eater, in the same order.
  for (size_t i = 0; i < eaters.size(); ++i) tools.rewardedObjects.push_back({{broom.looks[i], eaters[i]->GetNode()}});
  return root.Add<RewardedObjectActivator>(tools);
}

/// The hand drags from the broom to the goal until the player takes over.
void AddTutorial(Game& game, CollectLeavesBroomMover& broom) {
  Node& root = game.GetNode();
  Node& goal = root.AddChild("SweepHere", {.position = OnGround({0, kGoalLine})});
  auto& tutorial =
      root.Add<EasyTutorialHandler>({.tutorialPhases = {{game.MiniGameCamera(), HandActionTypes::Drag, broom.GetNode(),
                                                         goal, LoopTypes::Normal, 1.3f}}});
  // The hand waits for PlayBegan, and the first grab of the broom finishes it.
  game.PlayBegan.Connect(tutorial, [&tutorial] { tutorial.ShowTutorial(0, 0.3f); });
  broom.Grabbed.Connect(tutorial, &EasyTutorialHandler::Finish);
}

Game::Levels Levels(CollectLeavesBaseMagnet& goal, Diner& diner) {
  Game::Levels levels;
  for (const Layout& layout : Layouts()) {
    // The builder outlives this function. That holds because layout refers into the static array
    // behind Layouts, while goal and diner belong to the scene and must last as long as the levels
    // do.
    levels.push_back({"Level", [&](Node& level) -> Node& { return BuildLevel(level, layout, goal, diner); }});
  }
  return levels;
}

MiniGameManager& Build(Node& root) {
  Camera& camera = art::AddCamera(root, kShot);
  // Whatever is nearer than 20 units is clipped. The camera stands 50 above the ground, so there
  // is room for this, and a distant near plane leaves finer depth precision for the scene.
  camera.Lens.nearPlane = 20;
  // The goal comes first because the broom, the diner and the levels all take it. The diner in
  // turn must precede the game, whose level builders connect escaping peppers to it.
  auto& goal = AddGoal(root);
  const Broom broom = AddBroom(root, camera, AddTouchSurface(root).GetNode().Add<CollectLeavesInputManager>(), goal);
  const auto eaters = AddEaters(root);
  auto& mouth = AddMouth(root, eaters);
  auto& diner = root.Add<Diner>({.goal = goal, .mouth = mouth, .broom = broom.mover->GetNode()});

  auto& game = root.Add<Game>({.camera = camera,
                               .levels = Levels(goal, diner),
                               .characterMover = broom.mover,
                               .broomMagnet = broom.magnet,
                               .baseMagnet = goal,
                               .rewardedObjectActivator = AddToolSwitch(root, broom, eaters),
                               .pepperDeactivater = mouth});
  AddTutorial(game, *broom.mover);
  game.Won.Connect(diner, &Diner::Cheer);
  game.Won.Connect(camera, [&camera] { art::CelebrateWin(camera); });
  return game;
}

void WarmUp() {
  Rehearse(Build, [](Node& stage) {
    // Build returns just the manager, so the goal and the diner are looked up in the rehearsed
    // stage. Every layout is then built there, not merely the one a player would start with.
    for (const auto& level : Levels(*stage.FindInTree<CollectLeavesBaseMagnet>(), stage.Get<Diner>())) {
      level.Instantiate(stage);
    }
  });
}

std::vector<RewardedItem> RewardedItems() {
  std::vector<RewardedItem> items;
  for (const ToolLook& tool : ToolLooks()) {
    // The closure may run long after this function has returned, which works because tool refers
    // into a static table.
    const auto addModel = [&tool](Node& stand) {
      // Two nodes keep the turns apart: the inner yaw spins the tool about its own upright axis,
      // and the outer node then tips the result by 55 degrees.
      Node& tilted = stand.AddChild("Tilt", {.euler = {-55, 0, 0}});
      art::AddModel(tilted, tool.name, art::CachedMesh(tool.shape), {.euler = {0, tool.portraitYaw, 0}});
    };
    items.push_back({tool.name, addModel});
  }
  return items;
}

}  // namespace

MiniGameTemplate Template() {
  // The number of variants follows the layout table, so a layout added there is counted here
  // without further change.
  return {.type = MiniGameTypes::CollectPeppers,
          .name = "CollectPeppers",
          .variants = static_cast<int>(Layouts().size()),
          .lighting = {.customShadowDistance = 80},
          .build = Build,
          .warmUp = WarmUp,
          .rewardedItems = RewardedItems()};
}

}  // namespace zestivo::collect_peppers
