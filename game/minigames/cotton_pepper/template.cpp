/*
 * Assembles the playable scene: the pier, the machine, the two draggable tools, the customer and
 * the controllers that link them. Build creates things in the order in which they are needed,
 * since each helper takes references to what came before: the tub carries the threads, the pack
 * takes the threads, and the customer takes both pack and candy. Both tools share one input
 * manager. Control passes through signals: the end of the pack's part starts the spin tutorial,
 * and the end of the candy's part sets off the cheering. Template hands Build to the host, both
 * for play and for the warm-up.
 */
#include "game/minigames/cotton_pepper/template.h"

#include "game/art/characters/eater.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/celebration.h"
#include "game/art/effects/motions.h"
#include "game/art/effects/particle_looks.h"
#include "game/art/effects/streams.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/framework/interface/easy_tutorial_handler.h"
#include "game/minigames/cotton_pepper/candy_fluff.h"
#include "game/minigames/cotton_pepper/cotton_pepper_scenario_controller.h"
#include "game/minigames/cotton_pepper/customer.h"
#include "game/minigames/cotton_pepper/models.h"
#include "game/minigames/cotton_pepper/pier.h"
#include "game/minigames/shared/drag_tool/staging.h"
#include "game/minigames/shared/rehearsal.h"

namespace zestivo::cotton_pepper {
namespace {

// Places are as the camera sees them, with +z away from the viewer. The tools' axes want a camera that looks along -z,
// so the whole set is turned round.
constexpr Vec3 kSetEuler{0, 180, 0};
// Given in the set's own coordinates, because the camera is a child of the turned set. Moving the
// set therefore moves the view with it.
constexpr art::Shot kShot{.from = {0, 8.6f, -13.4f}, .at = {0, 1.9f, 2.2f}, .fieldOfView = 41};

constexpr Vec3 kPackStart{1.9f, 3.5f, -1};
// The y of these ranges stands for z. InTheWorld negates both axes for the half turn and swaps the
// corners so that min stays below max: this one becomes {-1.9, -1.2} to {1.6, 1.3}. That holds
// only while the set lies at the origin with a yaw of 180 degrees.
constexpr Rect kPackRange{{-1.6f, -1.3f}, {1.9f, 1.2f}};
/// The pack stands up, a little towards the camera; tipped over, its mouth points down.
constexpr Vec3 kPackRest{75, 0, 12};
constexpr Vec3 kCandyStart{0, 1.5f, -0.5f};
constexpr Rect kCandyRange{{-0.9f, -0.8f}, {0.9f, 0.7f}};
/// From the candy along its stick, towards the hand that holds it.
constexpr Vec3 kStickWay{0.5f, 0.75f, -0.45f};
// The two scales multiply, since the bud is a child of the tool: 0.25 * 1.7 = 0.425 for the stick
// and the fluff.
constexpr float kCandyBudScale = 0.25f;
constexpr float kCandyToolScale = 1.7f;

constexpr Vec3 kSeat{0, -0.6f, 4.3f};
constexpr Vec3 kHandOver{1.5f, 2.6f, 2.8f};

constexpr art::EaterLook kCustomerLook{.hair = art::Hair::Pigtails,
                                       .hairColor = Color::Hex(0xE07A32),
                                       .shirt = Color::Hex(0x4FB6E8),
                                       .scarf = kCandyBlush};

// Used both for the gradient of the tub's threads and for the trail colours given to PepperPack,
// so the two keep the same ends.
constexpr Color kTrailMin = art::kPorcelain;
constexpr Color kTrailMax = kCandyPink;

/// A set lies at the world's origin, turned round: its places, seen in the world.
Rect InTheWorld(Rect range) { return {{-range.max.x, -range.max.y}, {-range.min.x, -range.min.y}}; }

// The emitter hangs on the tub and not on the spinner, so the ring does not turn with it. At 36 a
// second and at most 1.1 seconds of life, about 40 threads are alive at once. The cap of 60 comes
// into play only at rates above about 54.
ParticleEmitter& AddThreads(Node& tub) {
  Node& spinner = art::AddModel(tub, "Spinner", art::CachedMesh(Spinner), {.position = {0, 0.08f, 0}});
  spinner.Add<art::Spin>({.degreesPerSecond = 420});
  return tub.AddChild("Threads", {.position = {0, 0.55f, 0}, .euler = art::kPointingUp})
      .Add<ParticleEmitter>({.rate = 36,
                             .maxParticles = 60,
                             .shape = EmitterShape::Ring(0.4f, 12),
                             .lifetime = {0.8f, 1.1f},
                             .speed = {1.7f, 2.4f},
                             .size = {0.05f, 0.09f},
                             .color = kWhite,
                             .sizeOverLife = art::PopAndShrink(0.1f, 0.7f),
                             .gravity = kDown * 0.4f,
                             .drag = 1.1f,
                             .flutter = 1.4f,
                             .look = art::SparkleLook(),
                             .trail = TrailStyle{.seconds = 0.45f, .width = 0.09f},
                             .trailColors = Gradient{{0, kTrailMin}, {1, kTrailMax}}});
}

Node& AddMachine(Node& set) {
  art::AddModel(set, "Cart", art::CachedMesh(Cart));
  return art::AddModel(set, "Tub", art::CachedMesh(Tub), {}, {.glow = 0.05f});
}

struct Pack {
  Ref<CottonPepperController> tool;
  Ref<PepperPack> pack;
};

// Three nested nodes keep the motions apart: the controller drags the outer one, PepperPack is
// given the middle one, and the sway and the squash act on the model. Merging two of them would
// make their transforms compete.
Pack AddPack(Node& set, CottonPepperInputManager& input, FireVibrator& vibrator, ParticleEmitter& threads) {
  Node& node = set.AddChild("PackTool", {.position = kPackStart});
  Node& pack = node.AddChild("Pack", {.euler = kPackRest});
  // This quarter turn counters kPackRest: 75 - 90 leaves -15 degrees about x, which is the slight
  // lean of a pack that stands up.
  Node& model = art::AddModel(pack, "Model", art::CachedMesh(PepperSugarPack), {.euler = {-90, 0, 0}}, {.glow = 0.1f});
  model.Add<art::Sway>({.degrees = 6, .period = 2.2f});
  // The capture refers to the node itself and not to the local name, so it stays good after this
  // function returns, for as long as the node lives.
  input.OnSelected.Connect(model, [&model] { art::Squash(model, 0.18f); });

  // A child of the model, at the height of the pack's opening, so that sugar and flame leave from
  // there however the pack is moved or tipped.
  Node& mouth = model.AddChild("Mouth", {.position = {0.28f, kPackReach, 0}, .euler = art::kPointingUp});
  auto& sugar = mouth.Add<ParticleEmitter>({.maxParticles = 60,
                                            .shape = EmitterShape::Cone(14, 0.07f),
                                            .lifetime = 0.55f,
                                            .speed = {1.2f, 2},
                                            .size = {0.1f, 0.16f},
                                            .spin = {-200, 200},
                                            .color = OneOf({kSugarRed, art::kOrange, kWhite, art::kYellow}),
                                            .sizeOverLife = art::PopAndShrink(0.15f, 0.75f),
                                            .gravity = kDown * 9.0f,
                                            .look = art::SparkleLook(),
                                            .trail = TrailStyle{.seconds = 0.16f, .width = 0.08f}});
  auto& fire = art::AddFlame(mouth, {.scale = 0.4f, .reach = 0.45f});
  // The flame is built in full but emits nothing until its rate is raised. PepperPack receives it
  // below as fireParticle.
  fire.Options.rate = 0;

  // The target node is a sibling of the tool and not its child, so moving the tool does not carry
  // the target along.
  auto& controller = node.Add<CottonPepperController>({.rig = {.inputManager = input,
                                                               .targetPosWithoutLerp = set.AddChild("PackTarget"),
                                                               .model = node,
                                                               .controlLerpSensitivity = 6,
                                                               .stepSize = 0.0062f,
                                                               .range = InTheWorld(kPackRange)},
                                                       .vibrator = vibrator,
                                                       .ahapPattern = true});
  auto& behaviour = node.Add<PepperPack>({.inputManager = input,
                                          .pack = pack,
                                          .particle = sugar,
                                          .fireParticle = fire,
                                          .cottonCarParticle = threads,
                                          .trailColor = {.Min = kTrailMin, .Max = kTrailMax}});
  return {controller, behaviour};
}

struct Candy {
  Ref<CottonPepperController> tool;
  Ref<PepperCandy> candy;
  Ref<CottonCandySimulator> simulator;
};

Candy AddCandy(Node& set, CottonPepperInputManager& input, Node& handOver) {
  // Starts inactive, so the candy stays out of sight while the pack is in use. Nothing in this
  // function switches it on.
  Node& node = set.AddChild("CandyTool", {.position = kCandyStart, .scale = Vec3(kCandyToolScale), .active = false});
  Node& bud = node.AddChild("Candy", {.scale = Vec3(kCandyBudScale)});
  // The stick runs down from the bud in the bud's own space. This turns that direction onto
  // kStickWay, up and towards the viewer, so the candy hangs below the hand.
  bud.SetLocalRotation(FromToRotation(kDown, Normalized(kStickWay)));
  art::AddModel(bud, "Stick", art::CachedMesh(CandyStick));
  // With a scale of zero only the bare stick shows at first. CandyFluff, added below, is given the
  // simulator to work from.
  Node& fluff = art::AddModel(bud, "Fluff", art::CachedMesh(Fluff), {.scale = kZero}, {.glow = 0.2f});

  // In local space the particles are carried round when the bud spins. Start colour, trail time
  // and trail width are left out here and stand in the simulator's settings instead.
  bud.Add<ParticleEmitter>({.maxParticles = 320,
                            .shape = EmitterShape::Sphere(),
                            .lifetime = {1.3f, 1.9f},
                            .speed = {0.05f, 0.25f},
                            .size = {0.05f, 0.1f},
                            .sizeOverLife = art::PopAndShrink(0.1f, 0.8f),
                            .drag = 2,
                            .flutter = 0.9f,
                            .look = art::SparkleLook(),
                            .trail = TrailStyle{.taper = {{0, 0.4f}, {0.2f, 1, Ease::OutQuad}, {1, 0.2f}}},
                            .localSpace = true});
  auto& simulator = bud.Add<CottonCandySimulator>(
      {.endTransform = handOver,
       .multiplierCoefficients = {.PositionZ = 1.4f, .TrailLifeTime = 1.6f, .TrailWidth = 14, .SimulationSpeed = 1.6f},
       .values = {.InitialZValue = 0.3f, .TrailLifeTime = 0.3f, .TrailWidth = 0.035f},
       .colors = {.StartColor = kWhite, .TrailColors = {.Min = kCandyPink.Lighter(0.45f), .Max = kCandyBlush}},
       .maxCapacity = 100,
       .speedMultiplier = 1.25f});
  fluff.Add<CandyFluff>(simulator);

  auto& tool = node.Add<CottonPepperController>({.rig = {.inputManager = input,
                                                         .targetPosWithoutLerp = set.AddChild("CandyTarget"),
                                                         .model = node,
                                                         .controlLerpSensitivity = 5,
                                                         .stepSize = 0.004f,
                                                         .range = InTheWorld(kCandyRange)}});
  // The bud's own up lies along the stick, so this spin twirls stick and fluff together, while the
  // second one turns the fluff alone. Both start disabled and are handed to PepperCandy, so the
  // candy is still when it appears.
  auto& rotateY = bud.Add<art::Spin>({.degreesPerSecond = 300, .axis = kUp});
  auto& rotateZ = fluff.Add<art::Spin>({.degreesPerSecond = 90, .axis = kForward});
  rotateY.SetEnabled(false);
  rotateZ.SetEnabled(false);
  auto& candy =
      node.Add<PepperCandy>({.inputManager = input, .candy = simulator, .rotateY = rotateY, .rotateZ = rotateZ});
  return {tool, candy, simulator};
}

/// Once the pack is gone, the hand shows how to spin the candy, until the player touches.
void AddSpinTutorial(MiniGameManager& game, CottonPepperInputManager& input, PepperPack& pack, Node& candy) {
  Node& node = game.GetNode().AddChild("SpinTutorial");
  // From and to are the same object, so the hand presses in place and does not travel.
  const HandMovementDataWithTransforms press{.renderingCamera = game.MiniGameCamera(),
                                             .handActionType = HandActionTypes::Click,
                                             .fromObject = candy,
                                             .toObject = candy,
                                             .loopType = LoopTypes::Normal,
                                             .time = 0.9f};
  auto& tutorial = node.Add<EasyTutorialHandler>({.tutorialPhases = {press}});
  // The two input connections are made only when the pack has finished. Made earlier, the touches
  // that pour the sugar would finish this tutorial before it was shown. The candy's position is
  // also read at that moment, so the smoke rises where the candy then is.
  pack.OnScenarioFinish.Connect(tutorial, [&tutorial, &input, &candy, &node] {
    art::PuffSmoke(node, candy.Position(), kCandyPink.Lighter(0.4f), {.scale = 1.4f});
    tutorial.ShowTutorial(0, PepperCandy::kGrowSeconds);
    input.OnSelected.Connect(tutorial, &EasyTutorialHandler::Finish);
    input.OnDrag.Connect(tutorial, &EasyTutorialHandler::Finish);
  });
}

Node& AddFinishParticle(Node& set) {
  // Sits 0.4 above the hand-over point and starts inactive, so no sparkles show until the node is
  // activated.
  Node& node = set.AddChild("FinishParticle", {.position = kHandOver + kUp * 0.4f, .active = false});
  art::AddSparkles(node, {.scale = 1.3f, .reach = 1.4f}).Options.rate = 26;
  return node;
}

MiniGameManager& Build(Node& root) {
  Node& set = root.AddChild("Set", {.euler = kSetEuler});
  Camera& camera = art::AddCamera(set, kShot);
  AddPier(set);
  Node& tub = AddMachine(set);
  ParticleEmitter& threads = AddThreads(tub);

  auto& input = AddDragToolInput(root);
  auto& vibrator = root.Add<FireVibrator>();
  const Pack pack = AddPack(set, input, vibrator, threads);
  Node& handOver = set.AddChild("EndTransform", {.position = kHandOver, .euler = {0, 0, -8}});
  const Candy candy = AddCandy(set, input, handOver);

  Node& sittingMan = set.AddChild("SittingMan", {.position = kSeat});
  // The eater needs no turn: it faces -z, which in the set's coordinates is towards the camera.
  auto& eater =
      art::AddEater(sittingMan, {.look = kCustomerLook, .chinUp = 16}, {.position = {0, 2.1f, 0}, .scale = Vec3(1.3f)});
  auto& customer = sittingMan.Add<Customer>({.eater = eater, .pack = pack.pack, .candy = candy.simulator});

  auto& game = root.Add<CottonPepperMinigameManager>({.camera = camera});
  // Both tools have the same type, so swapping candy.tool and pack.tool would still compile. Each
  // has to go to the scenario of its own part.
  set.Add<CottonPepperScenarioController>({.pepperPack = pack.pack,
                                           .pepperCandy = candy.candy,
                                           .cottonPepperScenario = {.CottonPepperController = candy.tool},
                                           .pepperPackScenario = {.PepperPackController = pack.tool},
                                           .sittingMan = sittingMan,
                                           .finishParticle = AddFinishParticle(set)});
  candy.candy->OnScenarioFinish.Connect(customer, &Customer::Cheer);
  candy.candy->OnScenarioFinish.Connect(camera, [&camera] { art::CelebrateWin(camera); });
  // Both points are read once, while the pack is still at its start, and are given in world space.
  // The end point lies on the axis of the set's turn, so it stays at {0, 2.2, 0}.
  AddDragTutorial(game, input, pack.tool->GetNode().Position(), set.ToWorld({0, 2.2f, 0}));
  AddSpinTutorial(game, input, *pack.pack, candy.simulator->GetNode());
  return game;
}

}  // namespace

MiniGameTemplate Template() {
  // The warm-up rehearses the same Build that the game uses, so whatever is added there is covered
  // by it too.
  return {.type = MiniGameTypes::CottonPepper,
          .name = "CottonPepper",
          .lighting = SeasideLight(),
          .build = Build,
          .warmUp = [] { Rehearse(Build); }};
}

}  // namespace zestivo::cotton_pepper
