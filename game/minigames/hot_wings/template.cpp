/*
 * Builds the playable set and wires its parts together with signals. While the timer runs, each of
 * its beats lights the next stick of the heat chart, and each lit stick is passed on to the guest.
 * When the timer ends, the manager finishes the game and the camera gets its celebration. Places
 * are given in the set's own turned frame, so a value that leaves it has to be converted to the
 * world's.
 */
#include "game/minigames/hot_wings/template.h"

#include "engine/physics/colliders.h"
#include "game/art/effects/celebration.h"
#include "game/art/effects/streams.h"
#include "game/art/scenery/stage.h"
#include "game/minigames/hot_wings/backyard.h"
#include "game/minigames/hot_wings/bottle.h"
#include "game/minigames/hot_wings/bowl.h"
#include "game/minigames/hot_wings/glazing.h"
#include "game/minigames/hot_wings/guest.h"
#include "game/minigames/hot_wings/heat_chart.h"
#include "game/minigames/hot_wings/hot_wings_minigame_manager.h"
#include "game/minigames/shared/drag_tool/staging.h"
#include "game/minigames/shared/rehearsal.h"

namespace zestivo::hot_wings {
namespace {

// Places are as the camera sees them, with +z away from the viewer. The bottle's axes want a camera that looks along
// -z, so the whole set is turned round.
constexpr Vec3 kSetEuler{0, 180, 0};
constexpr art::Shot kShot{.from = {0, 11.4f, -13.3f}, .at = {0, 1.3f, 0.6f}, .fieldOfView = 38};
constexpr Vec3 kBowlPlace{0, 0, -1.6f};
// The set's half turn negates x and z, so with the root at the origin this is (-0.45, 2.7, 4.7) in
// the world, the frame in which kBottleRange is given.
constexpr Vec3 kBottleStart{0.45f, 2.7f, -4.7f};
/// In the world's x and z.
constexpr Rect kBottleRange{{-1.7f, -0.5f}, {2.3f, 4.7f}};
/// Time for every stick of the chart, however low the frame rate.
constexpr float kPourSeconds = 9.1f;

constexpr art::EaterLook kGuestLook{.skin = art::kSkinTan,
                                    .hair = art::Hair::Quiff,
                                    .hat = art::Hat::Cowboy,
                                    .shirt = Color::Hex(0x3D8BEB),
                                    .scarf = art::kYellow};

// The controller sits on the same node that AddBottle fills, so moving that node moves the whole
// bottle. BottleTarget is a sibling of it, not a child, or the target would be carried along by
// the node it steers.
HotSauceController& AddTool(Node& set, HotWingsInputManager& input, TimerBehaviour& timer) {
  Node& node = set.AddChild("Bottle", {.position = kBottleStart});
  return node.Add<HotSauceController>({.rig = {.inputManager = input,
                                               .targetPosWithoutLerp = set.AddChild("BottleTarget"),
                                               .model = node,
                                               .controlLerpSensitivity = 5,
                                               .stepSize = 0.0066f,
                                               .range = kBottleRange},
                                       .bottle = AddBottle(node, input, timer)});
}

Guest& AddGuest(Node& set, TimerBehaviour& timer, Node& bottle) {
  auto& eater =
      art::AddEater(set, {.look = kGuestLook, .chinUp = 24}, {.position = {0, 2.3f, 2.7f}, .scale = Vec3(1.2f)});
  return set.Add<Guest>({.eater = eater, .timer = timer, .bottle = bottle, .bowl = kBowlPlace});
}

Node& AddFinishParticle(Node& set) {
  Node& node = set.AddChild("FinishParticle", {.position = kBowlPlace + kUp * 1.7f, .active = false});
  art::AddSparkles(node, {.scale = 1.5f, .reach = 1.8f}).Options.rate = 30;
  return node;
}

// The order follows the references: the tool needs the input and the timer, the glazing needs the
// wings and the tool, and the manager needs all of them.
MiniGameManager& Build(Node& root) {
  Node& set = root.AddChild("Set", {.euler = kSetEuler});
  Camera& camera = art::AddCamera(set, kShot);
  AddBackyard(set);
  // The top of the box lies at -0.5 + 1 / 2 = 0, the height on which the bowl stands.
  set.AddChild("TableTop").Add<BoxCollider>({.size = {14, 1, 14}, .center = {0, -0.5f, -5}});

  auto& input = AddDragToolInput(root);
  // Starts stopped. Beats are at least 0.55 s apart, so 9.1 s has room for 16 of them at most (8.8
  // s).
  auto& timer = root.Add<TimerBehaviour>({.duration = kPourSeconds});
  auto& tool = AddTool(set, input, timer);
  const Bowl bowl = AddBowl(set, kBowlPlace, kBottleStart.y);
  set.Add<Glazing>({.wings = bowl.wings, .timer = timer, .bottle = tool.GetNode()});

  auto& chart = AddHeatChart(set, {.position = {-2.5f, 0, 0.9f}, .euler = {20, -8, -3}});
  timer.OnEverySeconds.Connect(chart, &NeonChartBehaviour::Light);
  chart.Lit.Connect(AddGuest(set, timer, tool.GetNode()), &Guest::OnHeat);

  auto& game = root.Add<HotWingsMinigameManager>({.camera = camera,
                                                  .controller = tool,
                                                  .chickenWingsManager = bowl.wings,
                                                  .finishParticle = AddFinishParticle(set),
                                                  .bowlAnimator = bowl.animator});
  timer.OnTimerEnd.Connect(game, &HotWingsMinigameManager::Finish);
  timer.OnTimerEnd.Connect(camera, [&camera] { art::CelebrateWin(camera); });
  // Relies on a descendant of the bottle being named "Grip". The other end is a place in the set,
  // so ToWorld has to turn it first.
  AddDragTutorial(game, input, tool.GetNode().FindDescendant("Grip")->Position(), set.ToWorld(kBowlPlace + kUp * 1.5f));
  return game;
}

}  // namespace

MiniGameTemplate Template() {
  return {
      .type = MiniGameTypes::HotWings, .name = "HotWings", .lighting = EveningLight(), .build = Build, .warmUp = [] {
        Rehearse(Build);
      }};
}

}  // namespace zestivo::hot_wings
