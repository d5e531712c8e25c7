/*
 * Builds the whole scene and wires it up for the framework. `Build` makes the camera, shed, input,
 * game, gardener and tutorial once, while each level is made later by `BuildLevel` from its
 * `Layout`. In a level the knife and the pepper drive each other through animation events, so
 * their clips and the controllers' speeds have to fit together. The viewer looks from -z, so
 * whatever is nearer the viewer has the smaller z. `WarmUp` builds the same things ahead of play.
 */
#include "game/minigames/collect_seeds/template.h"

#include "engine/physics/colliders.h"
#include "engine/ui/touch_surface.h"
#include "game/art/effects/celebration.h"
#include "game/art/scenery/stage.h"
#include "game/art/textures.h"
#include "game/framework/interface/easy_tutorial_handler.h"
#include "game/minigames/collect_seeds/collect_seeds_mini_game_manager.h"
#include "game/minigames/collect_seeds/collect_seeds_pepper_behaviour.h"
#include "game/minigames/collect_seeds/gardener.h"
#include "game/minigames/collect_seeds/levels.h"
#include "game/minigames/collect_seeds/looks.h"
#include "game/minigames/shared/rehearsal.h"

namespace zestivo::collect_seeds {
namespace {

using Game = CollectSeedsMiniGameManager;
using Knife = CollectSeedsKnifeController;

constexpr art::Shot kShot{.from = {0, 6.4f, -14.5f}, .at = {0, 1.9f, 0.4f}, .fieldOfView = 40};
constexpr Vec3 kTray{4.6f, 0.32f, 2.6f};
// In front of the pepper, where flicked seeds come down.
constexpr Vec3 kTrayCenter{0, 0, -1.1f};
constexpr float kWallZ = 3.4f;

/// Fires the win's confetti whenever it is shown.
class Confetti final : public Component {
 public:
  struct Settings {
    Ref<Camera> camera;
  };
  explicit Confetti(const Settings& settings) : _camera(settings.camera) {}

 private:
  // Runs when the node is activated, so the node must be inactive when this component is added.
  void OnEnable() override { art::CelebrateWin(*_camera); }
  Ref<Camera> _camera;
};

void AddShed(Node& root) {
  art::AddFloor(root, {art::Planks(Color::Hex(0xE2A66B)), {0, 0, -2}, {16, 12}, 3});
  art::AddWall(root, {art::Planks(Color::Hex(0x9CCFA8)), {0, 6, kWallZ}, {18, 14}, 3.5f});
  art::AddModel(root, "Shed", art::CachedMesh(ShedProps));
}

void AddTray(Node& level) {
  Node& tray = level.AddChild("SeedTray", {.position = kTrayCenter});
  art::AddModel(tray, "Tray", art::CachedMesh([] { return SeedTray(kTray); }));
  // The top lies at 0.12, level with the top of the drawn floor.
  tray.Add<BoxCollider>({.size = {kTray.x, 0.2f, kTray.z}, .center = {0, 0.02f, 0}});
  for (const float side : {-1.0f, 1.0f}) {
    // These walls reach up to 1, far above the drawn 0.32, to keep bouncing seeds in.
    tray.Add<BoxCollider>({.size = {kTray.x, 1, 0.12f}, .center = {0, 0.5f, side * kTray.z / 2}});
    tray.Add<BoxCollider>({.size = {0.12f, 1, kTray.z}, .center = {side * kTray.x / 2, 0.5f, 0}});
  }
  // The bench behind the tray, where a seed may bounce.
  level.AddChild("Bench", {.position = {0, -0.5f, 1}}).Add<BoxCollider>({.size = {16, 1, 8}});
}

CollectSeedsPepperBehaviour& AddPepper(Node& level, const Layout& layout, Knife& knife) {
  // Moved back by the scaled cut depth, so that the cut face and not the middle lies at
  // `kPepper.z`: 0.14 * 3.2 = 0.448 puts the node at z = 1.048 and the face at 0.6.
  Node& pepper = level.AddChild("Pepper", {.position = kPepper + Vec3(0, 0, kCutDepth * layout.scale)});
  const PepperHalves halves = HalvesOf(layout.pepper);
  const Material flesh = FleshFace(layout.pepper.color);
  Node& back = art::AddModel(pepper, "Back", halves.back, {.scale = Vec3(layout.scale)});
  // The first slot is the outside, left as it is; the second is the face made by the cut.
  back.Get<MeshRenderer>().Materials = {{}, flesh};
  Node& front = art::AddModel(pepper, "Front", halves.front, {.scale = Vec3(layout.scale)});
  front.Get<MeshRenderer>().Materials = {{}, flesh};

  auto& animator = pepper.Add<Animator>();
  animator.AddState("Whole").OnTrigger(CollectSeedsPepperBehaviour::kCuttedTrigger, "Open");
  // Moves the front half alone, up and towards the viewer first and then down to the right. The
  // back stays in place behind the seeds, and the event at the end sends the knife on.
  animator.AddState(
      "Open",
      Clip(1)
          .Position(front, {{0, kZero},
                            {0.25f, {0.4f, 0.6f, -0.7f}, Ease::OutQuad},
                            {0.75f, {3.0f, -0.9f, 0.6f}, Ease::InQuad},
                            {1, {2.9f, -0.75f, 0.7f}, Ease::OutQuad}})
          .Euler(front, {{0, kZero}, {0.25f, {-20, 0, -10}}, {0.75f, {-95, 0, -40}}, {1, {-88, 0, -35}, Ease::OutBack}})
          .Event(1, CollectSeedsPepperBehaviour::kDividedEvent));
  return pepper.Add<CollectSeedsPepperBehaviour>({.animator = animator, .knifeController = knife});
}

std::vector<Ref<CollectSeeds_SeedBehaviour>> AddSeeds(Node& level, const Layout& layout) {
  std::vector<Ref<CollectSeeds_SeedBehaviour>> seeds;
  const MeshPtr mesh = art::CachedMesh(Seed);
  for (size_t i = 0; i < layout.seeds.size(); ++i) {
    const Vec2 at = layout.seeds[i];
    // Seeds are children of the level, not of the pepper, and stand just in front of the face at z
    // = 0.53. Turning each by 37 degrees more than the last hides that they share one mesh.
    Node& seed =
        art::AddModel(level, "Seed", mesh, {.position = kPepper + Vec3(at, -kSeedLift), .euler = {0, 0, 37.0f * i}});
    seed.Add<SphereCollider>({.radius = 0.15f, .surface = {.bounce = 0.3f}});
    // Held still until `AddForce` makes the body dynamic and turns gravity on.
    auto& body = seed.Add<RigidBody>(
        {.mass = 1, .kinematic = true, .useGravity = false, .gravityScale = 2, .damping = 0.4f, .angularDamping = 2});
    // The push towards the viewer is the strongest, to carry the seed clear of the face and over
    // the tray.
    seeds.emplace_back(seed.Add<CollectSeeds_SeedBehaviour>(
        {.rigidbody = body, .forceOffsetX = 110, .forceOffsetY = 40, .forceOffsetZ = 170, .torqueOffset = 6}));
  }
  return seeds;
}

/// The knife's placements, in the level: waiting, over the pepper, through it, and in front of the open face.
struct Pose {
  Vec3 position;
  Vec3 euler;
};
constexpr Pose kRest{{3.0f, 4.5f, -0.9f}, {0, 0, 28}};
constexpr Pose kOverThePepper{{0.3f, 4.1f, kPepper.z}, kZero};
constexpr Pose kThroughThePepper{{0.1f, 0.38f, kPepper.z}, kZero};
constexpr Pose kOutOfThePepper{{2.6f, 1.6f, -1.0f}, {0, 0, -20}};
// Lies 0.42 in front of the face, at z = 0.18, with the blade's trigger reaching back over the
// seeds.
constexpr Pose kScraping{{0, kPepper.y, kPepper.z - kScrapeDepth}, {0, 0, 0}};

// Chains the states from rest through the pose and the cut to scraping. All but "Rest" take their
// pace from `kSpeed`, so the controller can halt the knife by setting it to zero.
void AddKnifeAnimation(Animator& animator, Node& knife) {
  // Starts at zero; `Initialize` sets the first pace along with the trigger.
  animator.AddFloat(Knife::kSpeed, 0);
  auto& rest = animator.AddState("Rest");
  rest.OnTrigger(Knife::kCutTrigger, "KnifeCut").OnTrigger(Knife::kCutBellyTrigger, "KnifeCutBelly");
  // Into the cutting pose, at the pace that `Initialize` sets.
  for (const char* state : {"KnifeCut", "KnifeCutBelly"}) {
    // Both ways of cutting share one movement. At `kPoseSpeed` the 0.4 second clip takes one
    // second, and its last event stops the pace, so "Cut" waits for the finger.
    animator
        .AddState(state, Clip(0.4f)
                             .Position(knife, {{0, kRest.position}, {0.4f, kOverThePepper.position, Ease::InOutQuad}})
                             .Euler(knife, {{0, kRest.euler}, {0.4f, kOverThePepper.euler, Ease::InOutQuad}})
                             .Event(0.4f, Knife::kActivateInputEvent))
        .SpeedFrom(Knife::kSpeed)
        .Then("Cut");
  }
  // Sawing down through the pepper, as far as the finger drives it.
  const Vec3 top = kOverThePepper.position;
  const Vec3 bottom = kThroughThePepper.position;
  // A point on the way down, pushed sideways for the sawing: a share of 0.2 with a saw of -0.5
  // gives x = -0.24 and y = 3.356.
  const auto at = [&](float share, float saw) { return Lerp(top, bottom, share) + Vec3(saw, 0, 0); };
  // At a cut speed of 0.2 this takes three seconds of moving drags. The event at the end zeroes
  // the pace, which holds "ToScrape" at its start until the pepper is open.
  animator
      .AddState("Cut", Clip(0.6f)
                           .Position(knife, {{0, top},
                                             {0.12f, at(0.2f, -0.5f)},
                                             {0.24f, at(0.42f, 0.4f)},
                                             {0.36f, at(0.63f, -0.45f)},
                                             {0.48f, at(0.84f, 0.35f)},
                                             {0.6f, bottom}})
                           .Event(0.6f, Knife::kWaitForPepperEvent))
      .SpeedFrom(Knife::kSpeed)
      .Then("ToScrape");
  // Out of the cut and round to the face, once the pepper's animation has opened it.
  animator
      .AddState(
          "ToScrape",
          Clip(0.5f)
              .Position(knife, {{0, bottom},
                                {0.2f, kOutOfThePepper.position, Ease::OutQuad},
                                {0.5f, kScraping.position, Ease::InOutQuad}})
              .Euler(knife, {{0, kThroughThePepper.euler}, {0.2f, kOutOfThePepper.euler}, {0.5f, kScraping.euler}})
              .Event(0.5f, Knife::kEndOfCutStageEvent))
      .SpeedFrom(Knife::kSpeed);
}

Knife& AddKnife(Node& level, const Layout& layout) {
  Node& knife = level.AddChild("Knife", {.position = kRest.position, .euler = kRest.euler});
  // Qualified because `Knife` alone is the controller's alias here.
  art::AddModel(knife, "Blade", art::CachedMesh(collect_seeds::Knife));
  // Spans z from -0.1 to 1 around the knife, so while scraping it covers 0.08 to 1.18 and takes in
  // the seeds at 0.53. Changing `kScrapeDepth` or `kSeedLift` has to keep them within it.
  knife.Add<BoxCollider>({.size = 2.0f * kKnifeReach, .center = {-0.35f, 0.1f, kKnifeReach.z - 0.1f}, .trigger = true});
  auto& animator = knife.Add<Animator>();
  AddKnifeAnimation(animator, knife);
  const Vec2 face(kPepper);
  // The layout gives the box from the middle of the face, the controller wants it in world units:
  // -1 to 1 in height becomes 0.75 to 2.75. The cut speed keeps its default.
  return knife.Add<Knife>({.animator = animator,
                           .smooth = 10,
                           .stepSize = 0.1f,
                           .min = face + layout.knifeMin,
                           .max = face + layout.knifeMax});
}

CollectSeedsLevelManager& BuildLevel(Node& level, const Layout& layout) {
  AddTray(level);
  Knife& knife = AddKnife(level, layout);
  // Knife and pepper refer to each other, so the knife is made first and gets its pepper
  // afterwards. It must be set before `Gardener::Attend` and the end of the cut use it.
  knife.Pepper = AddPepper(level, layout, knife);
  // "CutView" draws nothing; it just holds the rotation for the cut.
  return level.Add<CollectSeedsLevelManager>({.knifeController = knife,
                                              .seeds = AddSeeds(level, layout),
                                              .rotateStart1 = level.AddChild("CutView", {.euler = layout.turn}),
                                              .pepperType = layout.type});
}

art::Eater& AddGardener(Node& root, const art::EaterLook& look) {
  return art::AddEater(root, {.look = look, .chinUp = 8},
                       {.position = {-2.45f, 3.3f, 2.5f}, .euler = {0, 16, 0}, .scale = Vec3(1.1f)});
}

/// The hand strokes across the pepper until the knife starts to cut.
void AddTutorial(Game& game, CollectSeedsInputManager& input) {
  Node& root = game.GetNode();
  // Both ends lie 1.5 in front of the pepper's middle, so the stroke crosses it from right to left
  // on the viewer's side.
  Node& from = root.AddChild("StrokeFrom", {.position = kPepper + Vec3(1.4f, -0.6f, -1.5f)});
  Node& to = root.AddChild("StrokeTo", {.position = kPepper + Vec3(-1.4f, -0.6f, -1.5f)});
  auto& tutorial = root.Add<EasyTutorialHandler>(
      {.tutorialPhases = {{game.MiniGameCamera(), HandActionTypes::Drag, from, to, LoopTypes::Normal, 1.1f}}});
  game.Started.Connect(tutorial, [&tutorial] { tutorial.ShowTutorial(0, 0.8f); });
  // The first drag is enough to end the tutorial.
  input.OnDrag.Connect(tutorial, &EasyTutorialHandler::Finish);
}

Game::Levels Levels() {
  Game::Levels levels;
  for (const Layout& layout : Layouts()) {
    // Keeps a reference to the layout for later, which works because `Layouts` returns a view of a
    // static array.
    levels.push_back(
        {"Level", [&layout](Node& level) -> CollectSeedsLevelManager& { return BuildLevel(level, layout); }});
  }
  return levels;
}

MiniGameManager& Build(Node& root) {
  Camera& camera = art::AddCamera(root, kShot);
  AddShed(root);
  auto& input = AddTouchSurface(root).GetNode().Add<CollectSeedsInputManager>();
  // Inactive from the start, so adding `Confetti` does not set it off; `Finish` shows it.
  Node& confetti = root.AddChild("Confetti", {.active = false});
  confetti.Add<Confetti>({.camera = camera});

  auto& game = root.Add<Game>({.camera = camera, .inputManager = input, .levels = Levels(), .confetti = confetti});
  // One gardener serves all levels, with the look from the first layout.
  auto& gardener = root.Add<Gardener>({.eater = AddGardener(root, Layouts().front().gardener)});
  // Connected while building, so `Attend` hears of a level before its knife is initialized.
  game.LevelReady.Connect(gardener, &Gardener::Attend);
  game.Won.Connect(gardener, &Gardener::Cheer);
  AddTutorial(game, input);
  return game;
}

void WarmUp() {
  Rehearse(Build, [](Node& stage) {
    // `Build` only stores the level builders, so the levels are built here as well to fill the
    // caches for their meshes and textures.
    for (const Layout& layout : Layouts()) BuildLevel(stage.AddChild("Level"), layout);
  });
}

}  // namespace

MiniGameTemplate Template() {
  return {.type = MiniGameTypes::CollectSeeds,
          .name = "CollectSeeds",
          .variants = static_cast<int>(Layouts().size()),
          .lighting = {.customShadowDistance = 30},
          .build = Build,
          .warmUp = WarmUp};
}

}  // namespace zestivo::collect_seeds
