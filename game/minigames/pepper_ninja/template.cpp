/*
 * Assembles the whole minigame under one root and hands it over as a template. Build makes the
 * scene from the outside in: camera and dojo, then the HUD and input, then the blender, blade and
 * sensei that use them, and last the game manager, which is given them all. The levels are passed
 * as builders, so the peppers of a layout come into being when its level is instantiated. Blade
 * and blender share one list of halves, and signals link the rest: cuts and the win reach the
 * sensei, and a press ends the tutorial.
 */
#include "game/minigames/pepper_ninja/template.h"

#include "engine/physics/colliders.h"
#include "engine/ui/touch_surface.h"
#include "game/art/effects/celebration.h"
#include "game/art/effects/motions.h"
#include "game/art/effects/streams.h"
#include "game/art/scenery/stage.h"
#include "game/art/widgets/gauges.h"
#include "game/art/widgets/lettering.h"
#include "game/framework/interface/easy_tutorial_handler.h"
#include "game/framework/stacking.h"
#include "game/minigames/pepper_ninja/blade.h"
#include "game/minigames/pepper_ninja/blender_model.h"
#include "game/minigames/pepper_ninja/dojo.h"
#include "game/minigames/pepper_ninja/levels.h"
#include "game/minigames/pepper_ninja/pepper_ninja_minigame_manager.h"
#include "game/minigames/pepper_ninja/sensei.h"
#include "game/minigames/shared/rehearsal.h"

namespace zestivo::pepper_ninja {
namespace {

using Game = PepperNinjaMinigameManager;

constexpr art::Shot kShot{.from = {0, 6.4f, -14.6f}, .at = {0, 3.5f, 0}, .fieldOfView = 44};
constexpr Vec3 kBlenderPlace{0.35f, kDeck, 0.2f};
constexpr float kBlenderScale = 1.3f;
/// Halves that come down anywhere across the bottom of the picture go into the blender.
constexpr Vec3 kIntakeSize{10, 2.2f, 4};
// Height in the root's space: with a size of 2.2 the intake reaches from 1.0 down to -1.2.
constexpr float kIntakeTop = 1.0f;

struct Produce {
  float scale;
  Vec3 euler;   ///< Lies across the picture.
  Vec3 tumble;  ///< The axis of the spin, as Euler angles per degree.
};

/// By `PepperKind`.
constexpr Produce kProduce[] = {
    {0.92f, {0, 90, 0}, {1, 0, 0}}, {1.05f, {0, 90, 0}, {1, 0, 0}}, {1.25f, kZero, {0, 0, 1}}};

/// Inside the skin, so that a plane through the collider always crosses the mesh.
MeshPtr CoreOf(art::PepperKind kind) {
  // The collider needs no colour, so one mesh for each kind serves peppers of every colour.
  return art::CachedMesh([&] { return art::Pepper({kind}).Scaled(0.85f); }, kind);
}

// The clip moves, tumbles and switches the pepper. Its last key deactivates the node, which is how
// an uncut pepper leaves play and calls for the next one.
Clip FlightClip(Node& pepper, PepperNinjaPepperBehaviour& behaviour, const Toss& toss) {
  constexpr int kKeys = 24;
  const Flight& flight = toss.flight;
  const Produce& produce = kProduce[static_cast<int>(toss.kind)];
  Keyframes<Vec3> path;
  // Runs to kKeys inclusive, 25 keys in all, so that the last falls on the clip's end with a share
  // of 1. In a flight of 2.6 s they lie about 0.11 s apart.
  for (int i = 0; i <= kKeys; ++i) {
    const float share = static_cast<float>(i) / kKeys;
    path.Add({share * flight.seconds, Vec3(flight.At(share), 0)});
  }
  Clip clip(flight.seconds);
  clip.Position(pepper, path)
      .Euler(pepper, {{0, produce.euler}, {flight.seconds, produce.euler + produce.tumble * flight.spin}})
      .Active(pepper, {{0, true}, {flight.seconds, false}});
  if (flight.hangs) {
    // These are times of the clip, not of the clock. In 2.6 s the middle 24 percent is 0.624 s,
    // which takes 1.248 s at half speed, so the whole flight lasts about 3.22 s.
    clip.Call(0.38f * flight.seconds, [&behaviour] { behaviour.SlowDown(); })
        .Call(0.62f * flight.seconds, [&behaviour] { behaviour.SpeedUp(); });
  }
  return clip;
}

// The animator sits on the rig, which stays active, and the pepper hangs below it, inactive until
// ActivatePepper. So the clip can switch the pepper off without switching off the node that plays
// it.
PepperNinjaPepperBehaviour& AddPepper(Node& level, const Toss& toss, int index) {
  const Produce& produce = kProduce[static_cast<int>(toss.kind)];
  Node& rig = level.AddChild("Throw" + std::to_string(index));
  Node& pepper = art::AddModel(rig, "Pepper", art::PepperMesh({toss.kind, ColorOf(toss.colour), art::Detail::Hero}),
                               {.position = Vec3(toss.flight.At(0), 0),
                                .euler = produce.euler,
                                .scale = Vec3(produce.scale),
                                .active = false,
                                .layer = kPepperLayer,
                                .tag = TagOf(toss.colour)});
  pepper.Add<MeshCollider>({.mesh = CoreOf(toss.kind)});
  auto& animator = rig.Add<Animator>();
  auto& behaviour = pepper.Add<PepperNinjaPepperBehaviour>({.animator = animator});
  animator.AddFloat(PepperNinjaPepperBehaviour::kSpeed, 1);
  // Holds the pepper back until ActivatePepper sets the bool. The flight reads its speed from the
  // parameter, so that SlowDown and SpeedUp work in mid-air.
  animator.AddState("Waiting").OnBool(PepperNinjaPepperBehaviour::kPlay, true, "Flight");
  animator.AddState("Flight", FlightClip(pepper, behaviour, toss)).SpeedFrom(PepperNinjaPepperBehaviour::kSpeed);
  return behaviour;
}

// Builds the peppers in the layout's order, which is also the order they fly in. `sensei` may be
// null, and then nobody watches them.
PepperNinjaLevelManager& BuildLevel(Node& level, const Layout& layout, Sensei* sensei) {
  PepperNinjaLevelManager::Settings settings;
  for (const Toss& toss : layout.peppers) {
    // The list's size before the addition serves as the index, so the rigs are called Throw0,
    // Throw1 and so on.
    auto& pepper = AddPepper(level, toss, static_cast<int>(settings.peppers.size()));
    if (sensei) sensei->Follow(pepper);
    settings.peppers.emplace_back(pepper);
  }
  return level.Add<PepperNinjaLevelManager>(settings);
}

struct Hud {
  Ref<Image> bar;
  Ref<Label> count;
};

Hud AddHud(Node& canvas) {
  Node& holder = canvas.AddChild("Progress");
  Image& bar = art::AddProgressBar(holder, "Bar", {.anchor = Anchor::kTop, .position = {-60, -430}, .size = {600, 58}},
                                   0, art::kRed);
  art::AddBarRider(bar, "flame", 96);
  Label& count =
      art::AddTitle(holder, "Count", {.anchor = Anchor::kTop, .position = {330, -430}, .size = {200, 90}}, "0/0", 64);
  // The bar starts empty and the count at "0/0"; the blender's Initialize writes the real total
  // before the level starts.
  return {bar, count};
}

PepperNinjaBlenderBehaviour& AddBlender(Node& root, const Hud& hud,
                                        const std::shared_ptr<PepperNinjaSliceHandler::Hulls>& hulls) {
  Node& node = root.AddChild("Blender", {.position = kBlenderPlace, .scale = Vec3(kBlenderScale)});
  const BlenderModel model = AddBlenderModel(node);
  // The collider is measured in the node's space, which is scaled by 1.3, so sizes and offsets
  // given in the root's units are divided by that: a width of 10 becomes about 7.69. The centre
  // also takes back the blender's own place, so that the intake lies about x = 0 and not about the
  // jar.
  node.Add<BoxCollider>({.size = kIntakeSize / kBlenderScale,
                         .center = Vec3(-kBlenderPlace.x, kIntakeTop - kDeck - kIntakeSize.y / 2, 0) / kBlenderScale,
                         .trigger = true});
  // The box is 1 high and its centre lies half a unit under kDeck, so its upper face is level with
  // the deck.
  root.AddChild("Deck", {.position = {0, kDeck - 0.5f, 0}}).Add<BoxCollider>({.size = {30, 1, 20}});
  auto& blender = node.Add<PepperNinjaBlenderBehaviour>({.skinnedMeshRenderer = model.salsa,
                                                         .imageBar = hud.bar,
                                                         .text = hud.count,
                                                         .target = model.mouth,
                                                         .cuts = model.cuts,
                                                         .hulls = hulls});
  // The shell is captured by value because `model` ends with this function, while the signal goes
  // on.
  blender.Swallowed.Connect(node, [shell = model.shell](int) { art::Squash(*shell, 0.12f, 0.35f); });
  return blender;
}

Node& AddFinishParticle(Node& root) {
  // A child of the root and not of the blender, so the jar's height has to be scaled here. It
  // stays inactive until the manager shows it in OnFinish.
  Node& node = root.AddChild("FinishSparkles",
                             {.position = kBlenderPlace + Vec3(0, kJarTop * kBlenderScale, -0.4f), .active = false});
  art::AddSparkles(node, {.scale = 2.2f});
  return node;
}

/// The hand swipes the star across the first pepper's way until the player takes over.
void AddTutorial(Game& game, PepperNinjaInputManager& input, Node& blade) {
  Node& root = game.GetNode();
  Node& across = root.AddChild("SwipeHere", {.position = {-1.6f, 5.2f, 0}});
  // There is a single phase, and so ShowTutorial below asks for phase 0. Its drag leads from the
  // blade to `across`.
  auto& tutorial = root.Add<EasyTutorialHandler>(
      {.tutorialPhases = {{game.MiniGameCamera(), HandActionTypes::Drag, blade, across, LoopTypes::Normal, 0.9f}}});
  game.Started.Connect(tutorial, [&tutorial] { tutorial.ShowTutorial(0, 0.3f); });
  // The press alone is enough, wherever it lands on the touch surface.
  input.OnSelected.Connect(tutorial, [&tutorial](Vec3) { tutorial.Finish(); });
}

Game::Levels Levels(Sensei* sensei) {
  Game::Levels levels;
  for (const Layout& layout : Layouts()) {
    // `layout` is captured by reference and read when the level is built, so the layouts must
    // outlive this list, and so must the sensei.
    levels.push_back({"Level", [&layout, sensei](Node& level) -> PepperNinjaLevelManager& {
                        return BuildLevel(level, layout, sensei);
                      }});
  }
  return levels;
}

MiniGameManager& Build(Node& root) {
  Camera& camera = art::AddCamera(root, kShot);
  AddDojo(root);
  Node& canvas = AddCanvas(root, "Canvas", kGameCanvasOrder);
  const Hud hud = AddHud(canvas);
  auto& input = AddTouchSurface(root).GetNode().Add<PepperNinjaInputManager>();

  // One list with two holders: the slicer adds the halves it makes and the blender empties it.
  // With a list each, the blender would never find a half to swallow.
  const auto hulls = std::make_shared<PepperNinjaSliceHandler::Hulls>();
  auto& blender = AddBlender(root, hud, hulls);
  const BladeParts blade = AddBlade(root, input, blender, hulls);
  // Made before the levels, whose builders keep a pointer to it.
  auto& sensei = root.Add<Sensei>({.eater = AddSenseiFigure(root)});
  blade.cutter->Cut.Connect(sensei, &Sensei::Applaud);

  auto& game = root.Add<Game>({.camera = camera,
                               .canvas = canvas.Get<Canvas>(),
                               .ninjaCutter = blade.cutter,
                               .blenderBehaviour = blender,
                               .levelPrefabs = Levels(&sensei),
                               .finishParticle = AddFinishParticle(root)});
  AddTutorial(game, input, blade.cutter->GetNode());
  // Won has two listeners: the sensei goes over to cheering for good, and the camera shows the
  // celebration.
  game.Won.Connect(sensei, &Sensei::Cheer);
  game.Won.Connect(camera, [&camera] { art::CelebrateWin(camera); });
  return game;
}

// Build only prepares the builders of the levels, so each level is instantiated here as well; that
// makes the meshes of its peppers too. There is no sensei to watch these, hence the null.
void WarmUp() {
  Rehearse(Build, [](Node& stage) {
    for (const auto& level : Levels(nullptr)) level.Instantiate(stage);
  });
}

}  // namespace

// There is one variant for each layout, in step with the list that Levels makes from the same
// source.
MiniGameTemplate Template() {
  return {.type = MiniGameTypes::PepperNinja,
          .name = "PepperNinja",
          .variants = static_cast<int>(Layouts().size()),
          .lighting = {.customShadowDistance = 30},
          .build = Build,
          .warmUp = WarmUp};
}

}  // namespace zestivo::pepper_ninja
