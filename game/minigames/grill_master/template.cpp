/*
 * Assembles the whole scene under one root and wires its parts by references and signals. Build
 * goes in order of need: the torch takes the camera's node, the food's renderer and watcher and
 * the grill's smokes, and the acting, the gauge and the finish animation then take the torch. In
 * play the torch heats and paints the food, the watcher's paint-end signal calls the manager's
 * Finish, and the animator's "Served" event reports back to the manager. Places are in the set's
 * own units and are converted where world values are needed.
 */
#include "game/minigames/grill_master/template.h"

#include "engine/physics/colliders.h"
#include "engine/render/painting/paintable_surface.h"
#include "engine/ui/canvas.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/celebration.h"
#include "game/art/effects/motions.h"
#include "game/art/props/kitchenware.h"
#include "game/art/shapes/solids.h"
#include "game/art/widgets/gauges.h"
#include "game/framework/stacking.h"
#include "game/minigames/grill_master/grill_master_minigame_manager.h"
#include "game/minigames/grill_master/grill_stand.h"
#include "game/minigames/grill_master/heat_gauge.h"
#include "game/minigames/grill_master/layout.h"
#include "game/minigames/grill_master/sizzle.h"
#include "game/minigames/grill_master/torch.h"
#include "game/minigames/shared/drag_tool/staging.h"
#include "game/minigames/shared/rehearsal.h"

namespace zestivo::grill_master {
namespace {

// The food's starting tint. The torch's behaviour reads it from the material at its start and
// measures doneness from it, so it has to differ from the done colour.
constexpr Color kRaw = Color::Hex(0xBDE25A);
/// Of the food's pixels, those to char before the watcher is satisfied.
constexpr float kShareToChar = 0.3f;
// Multiplied by the set's scale by hand: 0.55 of the set's units is 0.165 in the world.
constexpr float kBrushRadius = 0.55f * kScale;

// With the aim added, the fire starts out at (1.05, 5.45, -3.35), inside the aim's range across
// and up.
constexpr Vec3 kTorchStart{1.2f, 4.45f, -3.9f};
/// From the torch: where the fire seems to land, above it, so that the torch does not hide it.
constexpr Vec3 kAim{-0.15f, 1, 0.55f};
/// The range of the aim, across and up: as the camera sees it, a little more than the grate.
constexpr Rect kAimRange{{-2.35f, 3.9f}, {2.35f, 6.6f}};
// Euler angles in degrees. AddTorch applies them to the spray and takes them off again at the
// grip, so both places must use the same value.
constexpr Vec3 kNozzleLean{4.897f, 0, -62.188f};

const eating_contest::ContestantLook kGuest{.eater = {.skin = art::kSkinTan,
                                                      .hair = art::Hair::Curly,
                                                      .hairColor = Color::Hex(0x2E1A12),
                                                      .moustache = true,
                                                      .shirt = Color::Hex(0xFFB01F),
                                                      .scarf = art::kPorcelain},
                                            .chinUp = 14};

// The parts of the food that others hold on to: the finish animation moves the holder, the torch
// tints the renderer's material, and the gauge reads the watcher.
struct Dish {
  Ref<Node> holder;  ///< With the collider.
  Ref<MeshRenderer> renderer;
  Ref<ChangeCounterBehaviour> watcher;
};

// Splits the food over two nodes. The holder carries the tag, the collider and the finish
// animation's movement, while the model inside it shivers; on a single node the two motions would
// overwrite each other's rotation and scale. The tag must stay beside the collider, since the
// torch looks for it on the node of the collider it touches.
Dish AddFood(Node& set, Node& root, Vec3 toEye) {
  const Food& food = FoodOf(ThePlatter(), toEye);
  const std::shared_ptr<Texture> texture = RawTexture();
  Node& holder = set.AddChild("Food", {.position = kFoodPlace, .tag = std::string(TorchBlowerBehaviour::kFoodTag)});
  holder.Add<MeshCollider>({.mesh = food.skin, .convex = false});
  Node& model = art::AddModel(holder, "Skin", food.skin, {}, {.color = kRaw, .texture = texture});
  art::AddModel(model, "Stems", food.stems);
  model.Add<PaintableSurface>({.map = food.map, .texture = texture});

  // The counter, the renderer and the paintable surface share one texture, so what is counted is
  // what is painted and seen.
  auto& counter = root.Add<ChangeCounter>({.texture = texture, .threshold = 0.3f});
  // The goal follows the size of the food's map: 1000 spots would ask for 300.
  auto& watcher = holder.Add<ChangeCounterBehaviour>(
      {.counter = counter, .paintValue = kShareToChar * static_cast<float>(food.map->SpotCount())});
  return {holder, model.Get<MeshRenderer>(), watcher};
}

// Handles that outlive the building of the torch: the manager gets the controller, the manager,
// gauge and acting get the behaviour, and the acting also gets the jet and the embers.
struct Torch {
  Ref<TorchBlowerController> controller;
  Ref<TorchBlowerBehaviour> behaviour;
  Ref<FlameJet> jet;
  Ref<ParticleEmitter> embers;
};

/// The tool's range in the world's z and y, from that of the aim in the set.
Rect WorldRange(const Node& set) {
  // Taking the aim's offset away turns a range for the fire into one for the torch: across, -2.35
  // to 2.35 becomes -2.2 to 2.5, and upwards, 3.9 to 6.6 becomes 2.9 to 5.6.
  const Vec3 low = set.ToWorld(Vec3(kAimRange.min, kTorchStart.z) - kAim);
  const Vec3 high = set.ToWorld(Vec3(kAimRange.max, kTorchStart.z) - kAim);
  // The set's quarter turn sends its +x to the world's -z, so the low corner has the greater z.
  // Sorting each axis keeps the rectangle's min below its max.
  return {{std::min(low.z, high.z), std::min(low.y, high.y)}, {std::max(low.z, high.z), std::max(low.y, high.y)}};
}

// Adds a sideways swing to the fixed lean, 70 degrees for each world unit off the middle of the
// range. With an untransformed root the middle is z = -0.045 and the starting torch is at z =
// -0.36, which gives about -22 degrees. The clamp is lopsided: the swing may reach -50 one way but
// 20 the other.
Vec3 NozzleLean(const Node& set, Vec3 torchPlace) {
  const float middle = WorldRange(set).Center().x;
  return kNozzleLean + Vec3(0, std::clamp((set.ToWorld(torchPlace).z - middle) * 70, -50.0f, 20.0f), 0);
}

// Builds two branches under one moving node: the spray, which holds the visible torch and its
// flame, and the tip, which holds the collider, the painter and the heat. The jet is given both
// the flame and the tip.
Torch AddTorch(Node& set, Node& eye, GrillMasterInputManager& input, const Dish& dish,
               std::vector<Ref<ParticleEmitter>> smokes) {
  Node& node = set.AddChild("TorchTool", {.position = kTorchStart});
  Node& spray = node.AddChild("Spray", {.euler = NozzleLean(set, kTorchStart)});
  // The nozzle's lean is undone below it, so that the torch stands upright and only swings.
  Node& grip = spray.AddChild("Grip", {.scale = Vec3(0.7f)});
  // Takes off the fixed lean alone, not the swing that NozzleLean adds to it, so the swing is what
  // remains to be seen.
  grip.SetLocalRotation(glm::inverse(FromEuler(kNozzleLean)));
  const TorchModel model = AddTorchModel(grip);
  ParticleEmitter& flame = AddTorchFlame(*model.nozzle);
  input.OnSelected.Connect(*model.body, [&body = *model.body] { art::Squash(body, 0.12f, 0.3f); });

  Node& tip = node.AddChild("FlameTip");
  auto& collider = tip.Add<SphereCollider>({.radius = 0.32f, .trigger = true});
  // Off until a press, when the behaviour enables it; otherwise a resting tip could heat the food
  // with no fire.
  collider.SetEnabled(false);
  auto& painter = tip.Add<SpherePainter>({.radius = kBrushRadius, .color = kWhite});
  // On the tip beside the collider, because the behaviour is the contact listener for it.
  auto& behaviour = tip.Add<TorchBlowerBehaviour>({.renderer = dish.renderer,
                                                   .painter = painter,
                                                   .collider = collider,
                                                   .changeCounter = dish.watcher,
                                                   .fireSmokes = std::move(smokes),
                                                   .torch = flame,
                                                   .inputManager = input});
  auto& jet = node.Add<FlameJet>({.flame = flame,
                                  .aim = node.AddChild("Aim", {.position = kAim}),
                                  .tip = tip,
                                  .eye = eye,
                                  .painter = painter,
                                  .reach = 9 * kScale});
  // The target is a node of its own beside the torch, so the wanted place and the lagging model
  // stay apart. The range is in world units, and the step is scaled to 0.0046 * 0.3 = 0.00138.
  const DragToolRig rig{.inputManager = input,
                        .targetPosWithoutLerp = set.AddChild("TorchTarget"),
                        .model = node,
                        .controlLerpSensitivity = 4,
                        .stepSize = 0.0046f * kScale,
                        .range = WorldRange(set)};
  auto& controller =
      node.Add<TorchBlowerController>({.rig = rig, .vibrator = node.Add<FireVibrator>(), .spray = spray});
  return {controller, behaviour, jet, AddEmbers(tip)};
}

/// A fork in one hand and a knife in the other, held up.
void GiveCutlery(art::Eater& eater) {
  const MeshPtr fork = art::CachedMesh(art::Fork);
  const MeshPtr knife = art::CachedMesh([] {
    const art::Shape blade =
        art::Extrusion(art::RoundCorners({{-0.09f, 0.55f}, {0.1f, 0.55f}, {0.1f, 1.5f}, {-0.09f, 1.3f}}, 0.06f), 0.04f);
    return blade.Painted(art::kSteel.Lighter(0.5f)) +
           art::Capsule({0, -0.35f, 0}, {0, 0.5f, 0}, 0.09f, 8).Painted(art::kWood, art::kSatin);
  });
  art::AddTrim(eater.Hand(art::Side::Right), "Fork", fork, {.euler = {0, 0, -12}, .scale = Vec3(0.9f)});
  // The tilts mirror each other, -12 degrees on the right and 12 on the left.
  art::AddTrim(eater.Hand(art::Side::Left), "Knife", knife, {.euler = {0, 0, 12}, .scale = Vec3(0.9f)});
}

/// The food hops off the grill to the eater, who takes a bite of it.
Animator& AddFinishAnimation(Node& set, Camera& camera, const Dish& dish, const Torch& torch, Node& gauge) {
  Node& food = *dish.holder;
  // Comes to (0, 4.55, 2.15), below the eater's place and nearer the viewer. The hop peaks at y =
  // 4.85, so the food comes down a little into the bite.
  const Vec3 served = kEaterPlace + Vec3(0, -0.55f, -1.35f);
  // Runs long after this function has returned. The nodes and the camera are captured by
  // reference, but the behaviour's handle is copied, because the Torch that holds it is a local of
  // Build.
  const auto serve = [&food, &set, &camera, &gauge, heat = torch.behaviour] {
    art::PopOut(gauge);
    // Without its collider the flying food can no longer touch the flame's tip and start the heat
    // or the smoke again.
    food.Get<MeshCollider>().SetEnabled(false);
    heat->ControlFireSmoke(false);
    art::BurstSparkles(set, set.ToWorld(kFoodPlace + kUp), {.scale = 3 * kScale});
    art::CelebrateWin(camera);
  };
  auto& animator = set.Add<Animator>();
  // Waits here without a clip until the "Finish" trigger.
  animator.AddState("Grilling").OnTrigger("Finish", "Serve");
  animator.AddState("Serve", Clip(1.3f)
                                 .Call(0, serve)
                                 .Position(food, {{0, kFoodPlace},
                                                  {0.45f, kFoodPlace + Vec3(0, 2.4f, 0.4f), Ease::OutQuad},
                                                  {1.3f, served, Ease::InOutSine}})
                                 .Euler(food, {{0, kZero}, {0.45f, {-12, 0, 4}}, {1.3f, {-28, 0, 0}}})
                                 .Scale(food, {{0, kOne}, {0.45f, Vec3(0.9f)}, {1.3f, Vec3(0.3f), Ease::InOutSine}})
                                 .Event(1.3f, "Served"));
  // The first keys repeat the last ones of "Serve", so the food does not jump between the states.
  // It keeps its size for 0.15 seconds and then shrinks to nothing.
  animator.AddState("Eaten", Clip(0.5f)
                                 .Position(food, {{0, served}})
                                 .Euler(food, {{0, {-28, 0, 0}}})
                                 .Scale(food, {{0, Vec3(0.3f)}, {0.15f, Vec3(0.3f)}, {0.5f, kZero, Ease::InBack}}));
  // The end of "Serve" starts "Eaten" through its event. Build connects a second listener to the
  // same event for the manager, so renaming the key means changing both.
  animator.EventReached.Connect(animator, [&animator](const std::string& key) {
    if (key == "Served") animator.Play("Eaten");
  });
  // Left disabled, so the animator does not act on the food until it is enabled.
  animator.SetEnabled(false);
  return animator;
}

// Creates the parts in order of dependence and returns the manager, which sits on the root.
MiniGameManager& Build(Node& root) {
  Node& set = root.AddChild("Set", {.euler = kSetEuler, .scale = Vec3(kScale)});
  // The camera hangs on the root, outside the turned and scaled set, so both points of the shot
  // are converted to the world first.
  Camera& camera = art::AddCamera(root, {set.ToWorld(kShot.from), set.ToWorld(kShot.at), kShot.fieldOfView});
  AddGrillStand(set);
  Grill grill = AddGrill(set);

  auto& input = AddDragToolInput(root);
  // The second vector points from the food to the camera, (0, 10.75, -11.7), and is handed on to
  // the choice of the food's mesh.
  const Dish dish = AddFood(set, root, kShot.from - kFoodPlace);
  // The smokes are moved out of the grill here; after this only its needle is used.
  const Torch torch = AddTorch(set, camera.GetNode(), input, dish, std::move(grill.smokes));
  const Ref<eating_contest::CharacterController> eater =
      eating_contest::AddContestant(set, kGuest, {.position = kEaterPlace, .scale = Vec3(1.05f)});
  GiveCutlery(eater->Eater());
  // Takes the renderer's node, the inner model, and not the holder that the finish animation
  // moves.
  set.Add<Sizzle>({.heat = torch.behaviour,
                   .jet = torch.jet,
                   .food = dish.renderer->GetNode(),
                   .embers = torch.embers,
                   .eater = eater,
                   .needle = grill.needle});

  Node& canvas = AddCanvas(root, "Canvas", kGameCanvasOrder);
  Node& gauge = AddHeatGauge(canvas, *torch.behaviour, *dish.watcher);

  Animator& animator = AddFinishAnimation(set, camera, dish, torch, gauge);
  auto& game = root.Add<GrillMasterMinigameManager>({.camera = camera,
                                                     .canvas = canvas.Get<Canvas>(),
                                                     .animator = animator,
                                                     .characterController = eater,
                                                     .torchBlowerController = torch.controller,
                                                     .torchBlowerBehaviour = torch.behaviour});
  // This link leads from charring to the end of the game: the watcher's signal calls the manager's
  // Finish.
  dish.watcher->OnPaintEnd.Connect(game, &GrillMasterMinigameManager::Finish);
  animator.EventReached.Connect(game, [&game](const std::string& key) {
    if (key == "Served") game.OnFinishAnimEnd();
  });
  // The hint starts where the fire aims, not at the torch's body, and ends over the left part of
  // the food.
  AddDragTutorial(game, input, set.ToWorld(kTorchStart + kAim), set.ToWorld(kFoodPlace + Vec3(-1.5f, 0.4f, 0)));
  return game;
}

}  // namespace

// Built on the first call and shared after that, so the food's mesh and the bursts over it use the
// same berths. The places are relative to the food and form two rows of three, at z near 0.7 and
// near -0.65.
const Platter& ThePlatter() {
  static const Platter platter{.kind = art::PepperKind::Jalapeno,
                               .scale = 1.1f,
                               .berths = {{{-2.05f, 0.38f, 0.72f}, 100, 6},
                                          {{0.05f, 0.4f, 0.78f}, -78, -8},
                                          {{2.05f, 0.38f, 0.7f}, 74, 5},
                                          {{-2, 0.38f, -0.64f}, -104, -6},
                                          {{0.2f, 0.4f, -0.6f}, 96, 8},
                                          {{2.35f, 0.38f, -0.7f}, -70, -5}}};
  return platter;
}

// The warm-up rehearses the same Build that the game uses, so anything added there also runs in
// the rehearsal.
MiniGameTemplate Template() {
  return {.type = MiniGameTypes::GrillMaster,
          .name = "GrillMaster",
          .lighting = BeachLight(),
          .build = Build,
          .warmUp = [] { Rehearse(Build); }};
}

}  // namespace zestivo::grill_master
