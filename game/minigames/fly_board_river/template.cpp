/*
 * Assembles the flyboard game under one root node and describes it to the host. Build makes the
 * course and its two followers first, then the camera, input, player, controller and game, and
 * last connects the effects and the tutorial to the controller's and the game's signals. The
 * course is added with empty settings; the river is laid by BuildRide, which runs when one of the
 * ride templates is instantiated and works on the shared parts handed to it. WarmUp runs the same
 * Build and then every ride template on a rehearsal stage.
 */
#include "game/minigames/fly_board_river/template.h"

#include "engine/physics/colliders.h"
#include "engine/ui/touch_surface.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/celebration.h"
#include "game/art/effects/streams.h"
#include "game/art/scenery/stage.h"
#include "game/framework/interface/easy_tutorial_handler.h"
#include "game/minigames/fly_board_river/camera_aim.h"
#include "game/minigames/fly_board_river/flyboard_mini_game_manager.h"
#include "game/minigames/fly_board_river/input_container.h"
#include "game/minigames/fly_board_river/player_trigger.h"
#include "game/minigames/fly_board_river/rider.h"
#include "game/minigames/fly_board_river/river.h"
#include "game/minigames/fly_board_river/spline_fixer.h"
#include "game/minigames/shared/rehearsal.h"

namespace zestivo::fly_board_river {
namespace {

using Game = FlyboardMiniGameManager;

constexpr float kSteering = 7;
/// Behind and above the camera's follower, looking down the river past the rider.
constexpr art::Shot kShot{.from = {0, 6.2f, 0}, .at = {0, 0.4f, kCameraLag + 14}, .fieldOfView = 52};
constexpr Color kWaterDrops = Color::Hex(0xBFEFFF);

// What AddRigs makes and the later steps of Build wire together. Both followers ride the one
// `course`; `target` and `model` are siblings under the rider.
struct Rigs {
  Ref<Spline> course;
  Ref<SplineFollower> rider;
  Ref<SplineFollower> camera;
  Ref<Node> target;
  Ref<Node> model;
  RiderModel look;
};

// The spline has to be on the course's node before SplineFixer, which looks it up there when it is
// enabled.
Rigs AddRigs(Node& root) {
  Node& course = root.AddChild("Course");
  Spline& spline = course.Add<Spline>({});
  course.Add<SplineFixer>();

  Node& rider = root.AddChild("Rider");
  auto& follower = rider.Add<SplineFollower>({.spline = spline});
  Node& target = rider.AddChild("Target");
  Node& model = rider.AddChild("Model");
  const RiderModel look = AddRiderModel(model);

  Node& cameraRig = root.AddChild("CameraRig");
  auto& cameraFollower = cameraRig.Add<SplineFollower>({.spline = spline});
  return {spline, follower, cameraFollower, target, model, look};
}

/// Sparks and confetti from the tops of the finish arch's posts.
Node& AddFinishParticle(Node& root) {
  Node& particle = root.AddChild("FinishParticle", {.active = false});
  for (const float side : {-1.0f, 1.0f}) {
    Node& post = particle.AddChild("Post", {.position = {side * (kRiverWidth / 2 + 1), 11.5f - kRideHeight, 0}});
    // The two sprays mirror each other: the post at side -1 is turned by +25 degrees and the one
    // at side 1 by -25.
    art::AddSparkles(post, {.scale = 2.5f});
    art::AddSpray(post, art::kYellow, {.euler = {-70, -side * 25, 0}, .scale = 1.2f, .reach = 2});
  }
  return particle;
}

// The hand drags from the rider's model to a point 3 to its side. That point hangs under the
// model's parent, so it travels down the river with the rider. The hand is asked for when the game
// starts and put away when the controller does.
void AddTutorial(Game& game, const Rigs& rigs) {
  Node& aside = rigs.model->Parent()->AddChild("SteerThisWay", {.position = {3, 1.5f, 0}});
  auto& tutorial = game.GetNode().Add<EasyTutorialHandler>(
      {.tutorialPhases = {{game.MiniGameCamera(), HandActionTypes::Drag, rigs.model, aside, LoopTypes::Normal, 1.2f}}});
  game.Started.Connect(tutorial, [&tutorial] { tutorial.ShowTutorial(0, 0.3f); });
  game.Controller().Started.Connect(tutorial, &EasyTutorialHandler::Finish);
}

/// What the player sees of each rule.
void Dress(Node& root, FlyboardGameController& controller, const Rigs& rigs, Camera& camera) {
  art::Eater& eater = *rigs.look.eater;
  Node& model = *rigs.model;
  controller.Scored.Connect(eater, [&root, &model, &eater] {
    art::BurstCoins(root, model.Position() + Vec3(0, 1.2f, 0), {.scale = 0.8f});
    eater.React(art::Mood::Cheering, 0.5f);
  });
  controller.Crashed.Connect(eater, [&root, &model] {
    art::SplashJuice(root, model.Position() + Vec3(0, 0.6f, 0), kWaterDrops, {.scale = 1.6f});
    art::PuffSmoke(root, model.Position() + Vec3(0, 1, 0), kWhite, {.scale = 1.2f});
  });
  controller.Won.Connect(eater, [&eater, &camera] {
    eater.SetMood(art::Mood::Cheering);
    art::CelebrateWin(camera);
  });
}

Game::Rides RideTemplates(const RideParts& parts) {
  Game::Rides rides;
  for (int index = 0; index < std::ssize(fly_board_river::Rides()); ++index) {
    // `parts` and `index` are captured by value because the template can run after Build has
    // returned and its local `parts` is gone. The ride adds its pieces to the level it is given
    // and returns that same node.
    rides.push_back({"Ride", [parts, index](Node& level) -> Node& {
                       BuildRide(level, index, parts);
                       return level;
                     }});
  }
  return rides;
}

// Goes through the same table in the same order as RideTemplates, so that entry 2 here is the
// speed of template 2 there.
std::vector<int> Speeds() {
  std::vector<int> speeds;
  for (const Ride& ride : fly_board_river::Rides()) speeds.push_back(ride.speed);
  return speeds;
}

MiniGameManager& Build(Node& root) {
  const Rigs rigs = AddRigs(root);
  Node& aim = rigs.camera->GetNode().AddChild("Aim");
  aim.Add<CameraAim>({.rider = rigs.rider->GetNode(), .model = rigs.model});
  Camera& camera = art::AddCamera(aim, kShot);
  camera.Lens.farPlane = 260;
  AddTouchSurface(root).GetNode().Add<InputContainer>();
  Node& finishParticle = AddFinishParticle(root);

  // `characterModel` gets the bare Target node, while `realCharacterModel` gets the node that
  // carries the visible rider and, further down, the collider. Swapping them would part what is
  // seen and hit from what the player class takes for it.
  auto& player = rigs.rider->GetNode().Add<PlayerCharacter>({.splineFollower = rigs.rider,
                                                             .cameraSplineFollower = rigs.camera,
                                                             .characterModel = rigs.target,
                                                             .realCharacterModel = rigs.model,
                                                             .characterAnimator = rigs.look.animator,
                                                             .controlLerpSensitivity = kSteering});
  auto& controller = root.AddChild("Controller")
                         .Add<FlyboardGameController>({.miniGameCamera = camera,
                                                       .playerCharacter = player,
                                                       .levelSpeeds = Speeds(),
                                                       .finishParticle = finishParticle});
  // The rider's volume, about its middle.
  Node& model = *rigs.model;
  model.SetLayer(kRiderLayer);
  // Reaches from 0.4 to 1.6 above the model's origin. It sits on the model and not on the
  // follower's node, so it goes wherever the model is moved within the rider.
  model.Add<SphereCollider>({.radius = 0.6f, .center = {0, 1, 0}, .trigger = true});
  model.Add<PlayerTrigger>({controller});

  const RideParts parts{rigs.course, rigs.rider, rigs.camera, finishParticle};
  auto& game = root.Add<Game>({.controller = controller, .rides = RideTemplates(parts)});
  // The game needs the controller in its settings and the controller needs the game, so the second
  // link can only be made once both exist.
  controller.SetMiniGame(game);
  Dress(root, controller, rigs, camera);
  AddTutorial(game, rigs);
  return game;
}

void WarmUp() {
  Rehearse(Build, [](Node& stage) {
    const auto& game = stage.Get<Game>();
    // Rides are all laid on the one stage, each through the same shared course and followers.
    for (const auto& ride : game.RideTemplates()) ride.Instantiate(stage);
  });
}

}  // namespace

MiniGameTemplate Template() {
  return {.type = MiniGameTypes::ChiliRun,
          .name = "FlyBoardRiver",
          .variants = static_cast<int>(fly_board_river::Rides().size()),
          .lighting = RiverLight(),
          .build = Build,
          .warmUp = WarmUp};
}

}  // namespace zestivo::fly_board_river
