/*
 * Assembles the minigame's scene from code and the layout table. Build makes the parts that
 * outlast a level, namely camera, touch surface, knife, manager and tutorial, and hands the
 * manager one builder for each layout. BuildLevel then makes what belongs to a single level:
 * kitchen, belt, diner and vegetables. The knife has to exist before the tutorial, which looks it
 * up in the tree. WarmUp runs the same builders ahead of play.
 */
#include "game/minigames/slice_the_pepper/template.h"

#include "engine/physics/colliders.h"
#include "engine/ui/touch_surface.h"
#include "game/art/effects/celebration.h"
#include "game/art/props/kitchenware.h"
#include "game/art/scenery/stage.h"
#include "game/framework/interface/easy_tutorial_handler.h"
#include "game/minigames/shared/rehearsal.h"
#include "game/minigames/slice_the_pepper/cleaver.h"
#include "game/minigames/slice_the_pepper/conveyor.h"
#include "game/minigames/slice_the_pepper/diner.h"
#include "game/minigames/slice_the_pepper/drop_point.h"
#include "game/minigames/slice_the_pepper/levels.h"
#include "game/minigames/slice_the_pepper/slice_the_pepper_minigame_manager.h"
#include "game/minigames/slice_the_pepper/tags.h"

namespace zestivo::slice_the_pepper {
namespace {

constexpr art::Shot kShot{.from = {0, 10.2f, 15.2f}, .at = {0, 0.6f, 1.15f}, .fieldOfView = 41};
// A thin curtain over the full width of the belt, so that nothing riding it can pass beside the
// trigger.
constexpr Vec3 kAcrossTheBelt{kBeltWidth, 4, 0.2f};

struct Produce {
  art::PepperKind kind;
  float scale;
  float restingHeight;
};

// Indexed by the value of VegetableType, so the rows must keep that enum's order: NormalPepper,
// BellPepper, ChilliPepper.
constexpr Produce kProduce[] = {{art::PepperKind::Jalapeno, 1.35f, 0.42f},
                                {art::PepperKind::Bell, 1.15f, 0.56f},
                                {art::PepperKind::Chili, 1.22f, 0.33f}};

MeshPtr MeshOf(const Serving& serving) {
  return art::PepperMesh({kProduce[static_cast<int>(serving.type)].kind, serving.color, art::Detail::Hero});
}

/// The collider lies inside the skin, so that a blade which touches it always takes a piece.
MeshPtr CoreOf(art::PepperKind kind) {
  // The kind is the cache key, so peppers that differ only in colour share one collider mesh.
  return art::CachedMesh([&] { return art::Pepper({kind}).Scaled(0.82f); }, kind);
}

Vegetable& AddVegetable(Node& level, const Serving& serving, float speed) {
  const Produce& produce = kProduce[static_cast<int>(serving.type)];
  // The tag is what the knife looks for; a node without it is ignored.
  Node& node = art::AddModel(level, "Vegetable", MeshOf(serving),
                             {.position = {serving.x, produce.restingHeight, serving.z},
                              .euler = {0, serving.yaw, 0},
                              .scale = Vec3(produce.scale),
                              .tag = kSliceableTag});
  node.Add<MeshCollider>({.mesh = CoreOf(produce.kind)});
  // The cut face is derived from the skin colour here, and the upper half inherits it at each cut.
  return node.Add<Vegetable>({.type = serving.type, .crossSection = art::CutFace(serving.color), .speed = speed});
}

void AddBelt(Node& level, float speed) {
  AddBeltSurface(level, speed);
  // Centred so that the belt runs from z = -1 to kBeltLength - 1.
  Node& belt = level.AddChild("Belt", {.position = {0, 0, kBeltLength / 2 - 1}});
  // The box is 2 high and its centre lies 1 below the node, which puts the top at y = 0.
  belt.Add<BoxCollider>({.size = {kBeltWidth, 2, kBeltLength}, .center = kDown});
  for (const float side : {-1.0f, 1.0f}) {
    // Side walls 1 thick: with the centre at (kBeltWidth + 1) / 2, the inner face lies exactly on
    // the belt's edge.
    belt.Add<BoxCollider>({.size = {1, 8, kBeltLength}, .center = {side * (kBeltWidth + 1) / 2, 0, 0}});
  }
  belt.Add<Conveyor>(speed);

  // Lies 0.07 further up the belt than the eat point, so an arriving piece enters this trigger
  // first.
  Node& drop = level.AddChild("DropPoint", {.position = {0, 1, 0.62f}});
  drop.Add<BoxCollider>({.size = kAcrossTheBelt, .trigger = true});
  drop.Add<DropPoint>();
}

Diner& AddDiner(Node& level, const art::EaterLook& look) {
  auto& eater = art::AddEater(level, {.look = look, .chinUp = 20},
                              {.position = {0, 1.3f, -1.2f}, .euler = {0, 180, 0}, .scale = Vec3(1.25f)});
  for (const art::Side side : {art::Side::Left, art::Side::Right}) {
    art::AddModel(eater.Hand(side), "Fork", art::CachedMesh(art::Fork));
  }
  Animator& animator = art::AddCues(eater, {{"Eat", art::Mood::Chewing, 0.7f}, {"Angry", art::Mood::Angry, 1.3f}});

  Node& mouth = level.AddChild("EatPoint", {.position = {0, 1, 0.55f}});
  mouth.Add<BoxCollider>({.size = kAcrossTheBelt, .trigger = true});
  // The Diner sits on the level's root, where the win handler in Build looks for it.
  return level.Add<Diner>({.eater = eater,
                           .eatPoint = mouth.Add<EatPoint>({.animator = animator}),
                           .scrapPlate = level.AddChild("ScrapPlate", {.position = kScrapPlate})});
}

// The same belt speed goes to the surface, the conveyor and each vegetable, so what is seen and
// what moves stay in step. The controller is added last because it takes the finished list of
// vegetables.
LevelController& BuildLevel(Node& level, const Layout& layout) {
  AddKitchen(level, layout.decor);
  AddBelt(level, layout.beltSpeed);
  AddDiner(level, layout.diner);
  LevelController::Settings contents;
  for (const Serving& serving : layout.servings)
    contents.vegetables.emplace_back(AddVegetable(level, serving, layout.beltSpeed));
  return level.Add<LevelController>(contents);
}

void AddKnife(Node& root, TouchSurface& surface) {
  // Sunk by the hold height, so that the knife's local height of 0.544 is height 0 in the root,
  // level with the belt's top. A press therefore stops at the belt.
  Node& mount = root.AddChild("KnifeMount", {.position = {0, -KnifeController::kHoldHeight, kKnifeZ}});
  Node& knife = mount.AddChild("Knife", {.position = {0, kKnifeRestHeight, 0}});
  // At rest it clears the stem of a standing bell pepper.
  knife.Add<BoxCollider>({.size = {kBeltWidth, 1, 0.04f}, .center = {0, 0.65f, 0}, .trigger = true});
  Node& model = art::AddModel(knife, "Cleaver", art::CachedMesh([] { return art::Cleaver(); }));

  // A turn of 90 degrees about x lays the plane's up axis along z. The slicer's upper half is thus
  // the part still up the belt, and the lower half the part nearer the eater.
  auto& slicer = knife.Add<SliceHandler>({.cutPlane = knife.AddChild("CutPlane", {.euler = {90, 0, 0}})});
  auto& controller = knife.Add<KnifeController>({.sliceHandler = slicer, .speed = 6});
  auto& cleaver = knife.Add<Cleaver>({.knife = controller, .model = model, .stage = root});
  // Touches go to the cleaver, not straight to the controller, which it is given above.
  surface.Pressed.Connect(cleaver, &Cleaver::Press);
  surface.Released.Connect(cleaver, &Cleaver::Release);
}

/// The hand taps beside the belt until the player has chopped something.
void AddTutorial(MiniGameManager& game) {
  Node& root = game.GetNode();
  // Used as both start and end of the gesture, so the hand stays in place.
  Node& spot = root.AddChild("TapHere", {.position = {-0.9f, 0, 5.2f}});
  auto& tutorial = root.Add<EasyTutorialHandler>(
      {.tutorialPhases = {{game.MiniGameCamera(), HandActionTypes::Click, spot, spot, LoopTypes::Normal, 1}}});
  game.Started.Connect(tutorial, [&tutorial] { tutorial.ShowTutorial(0, 0.3f); });
  // Either a cut or a score ends the hint, whichever comes first, so Finish can be called more
  // than once.
  root.FindInTree<KnifeController>()->Cut.Connect(tutorial, &EasyTutorialHandler::Finish);
  game.Scored.Connect(tutorial, &EasyTutorialHandler::Finish);
}

MiniGameManager& Build(Node& root) {
  Camera& camera = art::AddCamera(root, kShot);
  AddKnife(root, AddTouchSurface(root));

  SliceThePepperMinigameManager::Settings settings{.camera = camera, .instantiatePoint = root.AddChild("LevelPoint")};
  for (const Layout& layout : Layouts()) {
    // Captured by reference: the entry lives in the static table, so it is still there when the
    // level is built later.
    settings.levels.push_back(
        {"Level", [&layout](Node& level) -> LevelController& { return BuildLevel(level, layout); }});
  }
  auto& game = root.Add<SliceThePepperMinigameManager>(settings);
  AddTutorial(game);
  game.Won.Connect(game, [&game] {
    art::CelebrateWin(game.MiniGameCamera());
    game.CurrentLevel->GetNode().Get<Diner>().Cheer();
  });
  return game;
}

void WarmUp() {
  Rehearse(Build, [](Node& stage) {
    // Layouts differ in colours, pepper kinds and diner, so each of them is built, not just the
    // first.
    for (const Layout& layout : Layouts()) BuildLevel(stage.AddChild("Level"), layout);
  });
}

}  // namespace

MiniGameTemplate Template() {
  // The number of variants comes from the table that also fills the manager's levels, so a new
  // layout needs no change here.
  return {.type = MiniGameTypes::SliceThePepper,
          .name = "SliceThePepper",
          .variants = static_cast<int>(Layouts().size()),
          .lighting = {.customSun = CustomSun{.euler = Sun::kUsualEuler + Vec3(0, 180, 0)}, .customShadowDistance = 26},
          .build = Build,
          .warmUp = WarmUp};
}

}  // namespace zestivo::slice_the_pepper
