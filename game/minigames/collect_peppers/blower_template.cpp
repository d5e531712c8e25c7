/*
 * Puts the blower game together from the goal, blower, eater and terrace levels, and describes it
 * to the host as a template. Build creates the lasting pieces first and the game manager after
 * them, since the manager is handed all of them. Levels are only listed there, as builders that
 * are called later. The warm-up runs the same build and then instantiates each level in turn.
 */
#include "game/minigames/collect_peppers/blower_template.h"

#include "engine/ui/touch_surface.h"
#include "game/art/effects/celebration.h"
#include "game/framework/interface/easy_tutorial_handler.h"
#include "game/minigames/collect_peppers/blower.h"
#include "game/minigames/collect_peppers/diner.h"
#include "game/minigames/collect_peppers/leaf_blower_mini_game_manager.h"
#include "game/minigames/collect_peppers/pepper_border_behaviour.h"
#include "game/minigames/collect_peppers/set_pieces.h"
#include "game/minigames/shared/rehearsal.h"

namespace zestivo::collect_peppers {
namespace {

using Game = LeafBlowerMiniGameManager;

/// Heavier than the broom's: a gust lifts them only a little more than they weigh, so that they skip over the boards,
/// and over a planter that they are blown against.
constexpr float kPepperMass = 4;
constexpr art::EaterLook kEater{.skin = art::kSkinTan,
                                .hair = art::Hair::Curly,
                                .hairColor = Color::Hex(0xE25A2B),
                                .hat = art::Hat::Cap,
                                .hatColor = art::kSkyBlue,
                                .shirt = Color::Hex(0xFFB020),
                                .scarf = Color::Hex(0x4E8FD9)};

// Each builder holds references to its layout, the goal and the diner and runs after this function
// has returned, so all three must outlive the list.
Game::Levels Levels(CollectLeavesBaseMagnet& goal, Diner& diner) {
  Game::Levels levels;
  for (const Layout& layout : TerraceLayouts()) {
    levels.push_back(
        {"Level", [&](Node& level) -> Node& { return BuildLevel(level, layout, goal, diner, kPepperMass); }});
  }
  return levels;
}

/// The hand drags from the blower towards the eater until the player takes over.
void AddTutorial(Game& game, CollectLeavesBroomMover& blower) {
  Node& root = game.GetNode();
  // The blower starts at z = -13.6, so the hand shows a drag of 9.6 units straight up the field.
  Node& goal = root.AddChild("BlowThisWay", {.position = OnGround({0, -4})});
  auto& tutorial =
      root.Add<EasyTutorialHandler>({.tutorialPhases = {{game.MiniGameCamera(), HandActionTypes::Drag, blower.GetNode(),
                                                         goal, LoopTypes::Normal, 1.3f}}});
  game.PlayBegan.Connect(tutorial, [&tutorial] { tutorial.ShowTutorial(0, 0.3f); });
  blower.Grabbed.Connect(tutorial, &EasyTutorialHandler::Finish);
}

MiniGameManager& Build(Node& root) {
  Camera& camera = art::AddCamera(root, kShot);
  // Nothing closer than 20 units to the camera is drawn. In return the depth buffer is finer over
  // the field, but props or effects must not come nearer than that.
  camera.Lens.nearPlane = 20;
  auto& goal = AddGoal(root);
  // The input manager sits on the touch surface's node, and the goal must already exist, because
  // the mover switches its pull on at the first grab.
  const Blower blower = AddBlower(root, camera, AddTouchSurface(root).GetNode().Add<CollectLeavesInputManager>(), goal);
  auto& mouth = AddMouth(root, {AddEater(root, kEater)});
  auto& diner = root.Add<Diner>({.goal = goal, .mouth = mouth, .broom = blower.mover->GetNode()});

  auto& game = root.Add<Game>({.camera = camera,
                               .levels = Levels(goal, diner),
                               .characterMover = blower.mover,
                               .broomMagnet = blower.magnet,
                               .baseMagnet = goal});
  AddTutorial(game, *blower.mover);
  game.Won.Connect(diner, &Diner::Cheer);
  game.Won.Connect(camera, [&camera] { art::CelebrateWin(camera); });
  return game;
}

void WarmUp() {
  Rehearse(Build, [](Node& stage) {
    // The goal is searched for in the tree, whereas the diner is taken from the stage node itself,
    // where Build adds it.
    for (const auto& level : Levels(*stage.FindInTree<CollectLeavesBaseMagnet>(), stage.Get<Diner>())) {
      level.Instantiate(stage);
    }
  });
}

}  // namespace

// The variant count comes from the same layouts as the levels, so a new layout adds to both at
// once.
MiniGameTemplate BlowerTemplate() {
  return {.type = MiniGameTypes::CollectPeppers,
          .name = "CollectPeppersBlower",
          .variants = static_cast<int>(TerraceLayouts().size()),
          .lighting = {.customShadowDistance = 80},
          .build = Build,
          .warmUp = WarmUp};
}

}  // namespace zestivo::collect_peppers
