/*
 * Assembles the game under one node: camera, room, cook, touch input, levels, tutorial and the
 * reaction to a win. Build makes the lasting parts, while levels are handed over as builders that
 * run when one is instantiated. BuildLevel nests the pepper in nodes with one job each: Holder
 * scales it, PepperToMoveY sinks it and Stroke rubs it to and fro. Animator values and the
 * pepper's model are found by name, so a name must change wherever it is used.
 */
#include "game/minigames/pepper_shredder/template.h"

#include "engine/animation/tween.h"
#include "engine/ui/touch_surface.h"
#include "game/art/effects/celebration.h"
#include "game/art/effects/streams.h"
#include "game/art/model.h"
#include "game/art/scenery/stage.h"
#include "game/framework/interface/easy_tutorial_handler.h"
#include "game/minigames/pepper_shredder/farmhouse.h"
#include "game/minigames/pepper_shredder/models.h"
#include "game/minigames/pepper_shredder/pepper_shredder_minigame_manager.h"
#include "game/minigames/pepper_shredder/shred_pile.h"
#include "game/minigames/shared/rehearsal.h"

namespace zestivo::pepper_shredder {
namespace {

using Game = PepperShredderMinigameManager;
using Pepper = PepperShredderPepperBehaviour;

constexpr art::Shot kShot{.from = {0, 8.6f, -12.5f}, .at = {0, 2.9f, 1}, .fieldOfView = 40};
/// On the near side of the table, where the grater fills the lower half of the picture.
constexpr Vec3 kLevelPlace{0, kTableTop, -0.9f};
/// The pepper's frame is this much smaller than the world's.
constexpr float kHolderScale = 0.5f;
/// What is left of the pepper's height when it is used up.
constexpr float kStub = 0.14f;
// The drop of 4.41 is 86% of the pepper's height of about 5.13, which is just what grating takes
// away. Halved by the holder, it is about 2.2 in the world.
constexpr float kStartY = 0.31f;
constexpr float kEndY = -4.1f;
/// The whole pepper's height in its frame: as it is used up it sinks by what it loses, so its tip stays on the blade.
constexpr float kPepperHeight = (kStartY - kEndY) / (1 - kStub);
constexpr float kStrokeSeconds = 0.6f;
constexpr float kStrokeReach = 0.55f;

struct Layout {
  art::PepperLook pepper;
  float grateSpeed;
};

constexpr Layout kLayouts[] = {{{art::PepperKind::Jalapeno, art::kRed, art::Detail::Hero}, 0.3f}};

Animator& AddStroke(Node& stroke) {
  auto& animator = stroke.Add<Animator>({});
  animator.AddFloat("Speed", 0);
  animator.AddState("Idle");
  // The first and last keys match, so that the loop closes without a jump.
  const Clip rub = Clip(kStrokeSeconds)
                       .Position(stroke, {{0, {-kStrokeReach, 0, 0}},
                                          {kStrokeSeconds / 2, {kStrokeReach, 0, 0}, Ease::InOutSine},
                                          {kStrokeSeconds, {-kStrokeReach, 0, 0}, Ease::InOutSine}})
                       .Euler(stroke, {{0, {0, 0, 7}},
                                       {kStrokeSeconds / 2, {0, 0, -7}, Ease::InOutSine},
                                       {kStrokeSeconds, {0, 0, 7}, Ease::InOutSine}})
                       .Looping();
  // The Speed value sets the clip's rate: zero holds the pepper in mid-stroke and a negative value
  // plays the clip backwards.
  animator.AddState("Grating", rub).SpeedFrom("Speed");
  animator.AnyState().OnTrigger("Grate", "Grating");
  return animator;
}

zestivo::Template<Node> SeedTemplate(Node& level) {
  return {"Seed", [&level](Node& seed) -> Node& {
            art::AddTrim(seed, "Seed", SeedMesh());
            // The pile is looked up when a seed is made, because BuildLevel adds it to the level
            // only after the pepper that holds this template.
            seed.Add<FallingSeed>({.pile = level.FindInTree<ShredPile>()});
            return seed;
          }};
}

PepperShredderLevelManager& BuildLevel(Node& level, const Layout& layout) {
  level.SetLocalPosition(kLevelPlace);
  art::AddModel(level, "Grater", art::CachedMesh(Grater));
  art::AddModel(level, "Bowl", art::CachedMesh(ShredBowl));
  Node& heap =
      art::AddModel(level, "Heap", art::CachedMesh([&] { return ShredHeap(layout.pepper.color); }, layout.pepper.color),
                    {.position = {0, 0.12f, 0}});

  Node& holder = level.AddChild("Holder", {.position = {0, kBladeHeight + 0.05f, 0}, .scale = Vec3(kHolderScale)});
  Node& sinking = holder.AddChild("PepperToMoveY", {.position = {0, kStartY, 0}});
  Node& stroke = sinking.AddChild("Stroke");
  // The offset cancels the starting height of PepperToMoveY, so the tip of a whole pepper is at
  // the holder's origin, 0.05 above the blade.
  Node& model = art::AddModel(stroke, "Pepper", GratedPepperMesh(layout.pepper, kPepperHeight, kStub),
                              {.position = {0, -kStartY, 0}});
  auto& renderer = model.Get<MeshRenderer>();
  // The mesh is built as the stub, so the blend shape must be full for play to start with a whole
  // pepper.
  renderer.SetBlendWeight(0, 1);

  Node& seedStart = level.AddChild("SeedStart", {.position = {0, kBladeHeight - 0.15f, 0}});
  auto& pepper = level.Add<Pepper>({.skinnedMeshRenderer = renderer,
                                    .seeds = {SeedTemplate(level)},
                                    .grateSpeed = layout.grateSpeed,
                                    .startY = kStartY,
                                    .endY = kEndY,
                                    .pepperToMoveY = sinking,
                                    .seedStartPos = seedStart,
                                    .animator = AddStroke(stroke)});
  Node& underBlade = level.AddChild("UnderBlade", {.position = {0, kBladeHeight - 0.05f, 0}, .euler = {90, 0, 0}});
  // The spray starts switched off; ShredPile turns it on while the pepper is rubbed.
  auto& shreds = art::AddSpray(underBlade, layout.pepper.color, {.scale = 0.7f, .reach = 0.45f, .on = false});
  level.Add<ShredPile>({.pepper = pepper, .heap = heap, .shreds = shreds});
  return level.Add<PepperShredderLevelManager>({.pepper = pepper});
}

Game::Levels Levels() {
  Game::Levels levels;
  for (const Layout& layout : kLayouts) {
    // The builder runs after this loop has ended, yet its reference stays valid because kLayouts
    // is static.
    levels.push_back(
        {"Level", [&layout](Node& level) -> PepperShredderLevelManager& { return BuildLevel(level, layout); }});
  }
  return levels;
}

/// The hand rubs across the pepper until the player does.
void AddTutorial(Game& game, PepperShredderInputManager& input) {
  Node& root = game.GetNode();
  Node& from = root.AddChild("RubFrom", {.position = {-1.4f, kBladeHeight + 1, 0}});
  Node& to = root.AddChild("RubTo", {.position = {1.4f, kBladeHeight + 1, 0}});
  auto& tutorial = root.Add<EasyTutorialHandler>(
      {.tutorialPhases = {{game.MiniGameCamera(), HandActionTypes::Drag, from, to, LoopTypes::PingPong, 0.7f}}});
  game.Started.Connect(tutorial, [&tutorial] { tutorial.ShowTutorial(0, 0.3f); });
  input.OnDrag.Connect(tutorial, [&tutorial](const PointerEvent&) { tutorial.Finish(); });
}

MiniGameManager& Build(Node& root) {
  Camera& camera = art::AddCamera(root, kShot);
  AddFarmhouse(root);
  art::Eater& cook = AddCook(root);
  auto& input = AddTouchSurface(root).GetNode().Add<PepperShredderInputManager>();
  auto& game = root.Add<Game>({.camera = camera, .inputManager = input, .levelPrefabs = Levels()});
  AddTutorial(game, input);
  // The level is looked up when the game starts, since none exists while Build runs. The cook
  // watches the model node, found by the name that BuildLevel gives it.
  game.Started.Connect(cook,
                       [&game, &cook] { cook.Watch(*game.CurrentLevel->Pepper().GetNode().FindDescendant("Pepper")); });
  game.Won.Connect(cook, [&cook, &camera] {
    cook.SetMood(art::Mood::Cheering);
    Node& serving = *cook.GetNode().FindDescendant(kServing);
    // The full scale is read before the serving is shrunk, and it is shrunk before it is shown, so
    // it grows from almost nothing instead of flashing up. It reaches full size 0.8 seconds after
    // the win.
    const Vec3 full = serving.LocalScale();
    serving.SetLocalScale(0.01f);
    serving.SetActive(true);
    Tween::Scale(serving, full, 0.45f).Eased(Ease::OutBack).Delay(0.35f);
    art::CelebrateWin(camera);
  });
  return game;
}

void WarmUp() {
  Rehearse(Build, [](Node& stage) {
    // Levels are otherwise built only on activation; building each layout here fills the mesh
    // caches ahead of play.
    for (const Layout& layout : kLayouts) BuildLevel(stage.AddChild("Level"), layout);
  });
}

}  // namespace

// The number of variants follows kLayouts, so a new layout needs no change here.
MiniGameTemplate Template() {
  return {.type = MiniGameTypes::PepperShredder,
          .name = "PepperShredder",
          .variants = static_cast<int>(std::size(kLayouts)),
          .build = Build,
          .warmUp = WarmUp};
}

}  // namespace zestivo::pepper_shredder
