/*
 * Assembles the chili run as a tree of nodes: a rig for the camera, a touch surface, and a stage
 * that holds the finish, the runner and the track. Build joins the components by passing
 * references, so each is made after whatever its settings point at. Layouts turn into deferred
 * builders, which the gameplay component receives and can instantiate under a node. Template
 * bundles Build, the light and the warm-up for the framework.
 */
#include "game/minigames/chili_run/template.h"

#include "engine/physics/colliders.h"
#include "engine/ui/touch_surface.h"
#include "game/art/effects/celebration.h"
#include "game/art/scenery/stage.h"
#include "game/framework/interface/easy_tutorial_handler.h"
#include "game/minigames/chili_run/chili_run_minigame_manager.h"
#include "game/minigames/chili_run/field.h"
#include "game/minigames/chili_run/levels.h"
#include "game/minigames/chili_run/runner.h"
#include "game/minigames/chili_run/track_props.h"
#include "game/minigames/shared/rehearsal.h"

namespace zestivo::chili_run {
namespace {

using Game = ChiliRunMinigameManager;

/// On the camera rig, which keeps level with the runner in the middle of the track.
constexpr art::Shot kShot{.from = {0, 9.6f, 14.5f}, .at = {0, 0, -14}, .fieldOfView = 55};
// Drawing stops 105 units from the camera, so what stands farther down the track comes into view
// as the rig advances.
constexpr float kFarPlane = 105;
constexpr float kDefaultSpeed = 10;
constexpr float kSensitivity = 0.1f;

// Hangs everything directly under `level` and returns that same node, as the template's signature
// asks. Distances count towards -z: a finish distance of 200 would put the line at z = -200.
Node& BuildArrangement(Node& level, const Layout& layout) {
  AddField(level, layout);
  for (const float distance : layout.gates) AddGate(level, distance);
  for (const Obstacle& obstacle : layout.obstacles) AddObstacle(level, obstacle);
  for (const Pickup& pickup : layout.pickups) AddCollectible(level, pickup);
  // As wide as the track, so that wherever the runner is steered it crosses the line.
  Node& line = level.AddChild("FinishLine", {.position = {0, 1.5f, -kFinishDistance}, .layer = kFinishLineLayer});
  // Centred at y = 1.5 and 3 high, the box reaches from the ground to y = 3. As a trigger it
  // reports the crossing without blocking the runner.
  line.Add<BoxCollider>({.size = {2 * kTrackHalfWidth, 3, 1}, .trigger = true});
  return level;
}

std::vector<zestivo::Template<Node>> Arrangements() {
  std::vector<zestivo::Template<Node>> arrangements;
  for (const Layout& layout : Layouts()) {
    // The lambda holds a reference to the layout and runs later, so the list behind `Layouts()`
    // has to outlive the templates made here.
    arrangements.push_back({"Track", [&layout](Node& level) -> Node& { return BuildArrangement(level, layout); }});
  }
  return arrangements;
}

/// The hand swipes across in front of the runner until the first press.
void AddTutorial(Game& game, Node& forward, ChiliRunInputController& input) {
  // Both ends hang on the forward node, so the swipe, 6.4 units long, travels along with the
  // runner.
  Node& left = forward.AddChild("SwipeFrom", {.position = {3.2f, 0.4f, 1}});
  Node& right = forward.AddChild("SwipeTo", {.position = {-3.2f, 0.4f, 1}});
  auto& tutorial = game.GetNode().Add<EasyTutorialHandler>(
      {.tutorialPhases = {{game.MiniGameCamera(), HandActionTypes::Drag, left, right, LoopTypes::Normal, 1.2f}}});
  game.PlayBegan.Connect(tutorial, [&tutorial] { tutorial.ShowTutorial(0, 0.3f); });
  input.OnSelected.Connect(tutorial, [&tutorial] { tutorial.Finish(); });
}

MiniGameManager& Build(Node& root) {
  Node& rig = root.AddChild("CameraRig");
  Camera& camera = art::AddCamera(rig, kShot);
  camera.Lens.farPlane = kFarPlane;
  // On the rig rather than the stage, so the backdrop keeps its distance from the camera.
  AddHorizon(rig);
  auto& input = AddTouchSurface(root).GetNode().Add<ChiliRunInputController>();

  Node& stage = root.AddChild("Gameplay");
  // Comes before the movement and the player, which need its end position and its animator.
  const FinishScenery finish = AddFinishScenery(stage);
  Node& forward = stage.AddChild("ForwardObject");
  // Nesting the body in the forward node splits the motion in two: the outer node advances and the
  // inner one is steered, so neither overwrites the other.
  Node& body = forward.AddChild("Runner");
  auto& movement = forward.Add<ChiliRunMovement>({.movingObject = body,
                                                  .leftClamp = -kSteeringRange,
                                                  .rightClamp = kSteeringRange,
                                                  .controllerSensitivity = kSensitivity,
                                                  .cameraTransform = rig,
                                                  .defaultForwardSpeed = kDefaultSpeed,
                                                  .input = input,
                                                  .forwardObject = forward,
                                                  .endMovementPosition = finish.endPosition});
  const Runner runner = AddRunner(body, movement);
  // Spans y = 0.6 to 2.0, which overlaps the pickups and the obstacles. It shares a node with the
  // player controller, which Knockable looks for from the collider it meets.
  body.Add<SphereCollider>({.radius = 0.7f, .center = {0, 1.3f, 0}, .trigger = true});
  auto& player = body.Add<ChiliRunPlayerController>({.movement = movement,
                                                     .animator = runner.animator,
                                                     .finishAnimator = finish.animator,
                                                     .trial = runner.fireTrail});
  auto& gamePlay = stage.Add<ChiliRunGameplay>({.player = player, .levelArrangements = Arrangements()});

  auto& game = root.Add<Game>({.camera = camera, .gamePlay = gamePlay});
  AddTutorial(game, forward, input);
  game.Won.Connect(camera, [&camera] { art::CelebrateWin(camera); });
  return game;
}

// Rehearses with the Build of a real game and adds all the arrangements to its stage, so a prop
// that occurs in a single layout is made as well.
void WarmUp() {
  Rehearse(Build, [](Node& stage) {
    for (const auto& arrangement : Arrangements()) arrangement.Instantiate(stage);
  });
}

}  // namespace

// The number of variants is read from the layouts, so a new layout needs no change here.
MiniGameTemplate Template() {
  return {.type = MiniGameTypes::ChiliRun,
          .name = "ChiliRun",
          .variants = static_cast<int>(Layouts().size()),
          .lighting = FieldLight(),
          .build = Build,
          .warmUp = WarmUp};
}

}  // namespace zestivo::chili_run
