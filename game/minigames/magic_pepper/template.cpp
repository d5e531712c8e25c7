/*
 * Builds the scene of this game and joins its parts by signals. Build sets up the camera, room and
 * colliders, then the pepper with its paint, then the bottle, whose particle stream feeds the
 * Enchantment. Landings go to the pepper and the wizard, and newly lit stars to the wizard. The
 * watcher's end signal closes the game for the manager, bottle, pepper, wizard and camera alike.
 * Parts are made before those that refer to them, so the order of the steps matters.
 */
#include "game/minigames/magic_pepper/template.h"

#include "engine/physics/colliders.h"
#include "game/art/characters/eater.h"
#include "game/art/effects/celebration.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/effects/streams.h"
#include "game/art/model.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/minigames/magic_pepper/bottle.h"
#include "game/minigames/magic_pepper/enchanted_pepper.h"
#include "game/minigames/magic_pepper/magic_pepper_minigame_manager.h"
#include "game/minigames/magic_pepper/models.h"
#include "game/minigames/magic_pepper/star_meter.h"
#include "game/minigames/magic_pepper/wizard.h"
#include "game/minigames/magic_pepper/workshop.h"
#include "game/minigames/shared/drag_tool/staging.h"
#include "game/minigames/shared/rehearsal.h"

namespace zestivo::magic_pepper {
namespace {

// Places are as the camera sees them, with +z away from the viewer. The bottle's axes want a camera that looks along
// -z, so the whole set is turned round.
constexpr Vec3 kSetEuler{0, 180, 0};
constexpr art::Shot kShot{.from = {0, 5.0f, -14.5f}, .at = {0, 3.1f, 0}, .fieldOfView = 42};
constexpr Vec3 kPepperPlace{0, kStandHeight, 0};
// A place in the set, unlike the range below: x = 0.9 here is x = -0.9 in the world.
constexpr Vec3 kBottleStart{0.9f, 1.3f, -3.0f};
/// In the world's x and y.
constexpr Rect kBottleRange{{-1.7f, 0.85f}, {1.0f, 3.4f}};
constexpr Vec3 kCauldronPlace{-2.6f, 0, 0.6f};
constexpr int kStars = 5;
constexpr Vec3 kGarlandTop{-2.1f, 8.3f, 0.4f};

constexpr art::EaterLook kWizardLook{.skin = art::kSkin,
                                     .iris = Color::Hex(0x3D7BD9),
                                     .hairColor = Color::Hex(0xEDEBF5),
                                     .moustache = true,
                                     .glasses = true,
                                     .shirt = kRobe,
                                     .scarf = kGold};

Wizard& AddWizard(Node& set, Node& pepper) {
  auto& eater = art::AddEater(set, {.look = kWizardLook, .chinUp = 6},
                              {.position = {0, 5.35f, kBackCounterZ + 0.3f}, .scale = Vec3(0.95f)});
  Node& head = eater.Head();
  art::AddModel(head, "Hat", art::CachedMesh(WizardHat), {.position = {0, 0.72f, 0.1f}, .euler = {-8, 0, 0}});
  art::AddModel(head, "Beard", art::CachedMesh(Beard));
  Node& wand = art::AddModel(eater.Hand(art::Side::Right), "Wand", art::CachedMesh(Wand),
                             {.euler = {0, 0, 20}, .scale = Vec3(1.3f)});
  art::AddSparkles(wand, {.position = kUp * kWandReach, .scale = 0.4f, .reach = 0.3f}).Options.rate = 5;
  // The gaze hangs on the set and not on the wizard, so his own movements don't drag along what he
  // looks at. The component sits on the set too, which makes the set the parent of his sparkle
  // bursts.
  return set.Add<Wizard>({.eater = eater, .wand = wand, .pepper = pepper, .gaze = set.AddChild("Gaze")});
}

/// A garland that hangs beside the wizard and lights from the bottom up.
StarMeter& AddStarMeter(Node& set, ChangeCounterBehaviour& watcher) {
  constexpr float kSpacing = 0.74f;
  Node& garland = set.AddChild("StarMeter", {.position = kGarlandTop});
  garland.Add<art::Sway>({.degrees = 3, .period = 3.1f});
  // The string is 5 * 0.74 + 2 = 5.7 long with its middle at y = -0.85, so it runs from 2 above
  // the garland's node down to the lowest star at -3.7.
  art::AddTrim(garland, "String", art::CachedMesh([] {
                 return art::Rod(0.018f, kStars * kSpacing + 2, 0, 4).Moved({0, 1 - kStars * kSpacing / 2, 0});
               }),
               {}, {.color = kGold.Darker(0.3f), .gloss = 0});
  std::vector<Ref<MeshRenderer>> stars;
  // The meter lights by index, so star 0 has to hang lowest: it lies 5 * 0.74 = 3.7 below the
  // node, and star 4 lies 0.74 below it.
  for (int i = 0; i < kStars; ++i) {
    Node& star = art::AddModel(
        garland, "Star", art::CachedMesh(MeterStar),
        {.position = kDown * (kSpacing * (kStars - i)), .euler = {0, 0, i % 2 ? 8.0f : -8.0f}, .scale = Vec3(0.33f)},
        {.color = Color::Hex(0x7B74B8), .gloss = 0.6f, .glow = 0.05f});
    stars.emplace_back(star.Get<MeshRenderer>());
  }
  return set.Add<StarMeter>({.stars = std::move(stars), .watcher = watcher});
}

Node& AddFinishParticle(Node& set) {
  // Starts inactive, so nothing sparkles over the pepper while the game is being played.
  Node& node = set.AddChild("FinishParticle", {.position = kPepperPlace + kUp * 1.4f, .active = false});
  art::AddSparkles(node, {.scale = 1.6f, .reach = 2}).Options.rate = 40;
  return node;
}

MiniGameManager& Build(Node& root) {
  Node& set = root.AddChild("Set", {.euler = kSetEuler});
  Camera& camera = art::AddCamera(set, kShot);
  AddWorkshop(set);
  AddCauldron(set, kCauldronPlace);
  // Centred half its height below zero, so that its upper face lies at the bench's top, y = 0.
  set.AddChild("BenchTop").Add<BoxCollider>({.size = {16, 1, 12}, .center = {0, -0.5f, -2}});
  set.AddChild("Cushion").Add<BoxCollider>({.size = {2.2f, 0.5f, 2.2f}, .center = {0, kStandHeight - 0.2f, 0}});
  // Reaches up to y = 8, far above the counter's top, so it also stands where the wizard is.
  set.AddChild("BackCounter").Add<BoxCollider>({.size = {16, 8, 1}, .center = {0, 4, kBackCounterZ + 0.3f}});

  Node& pepperNode = set.AddChild("Pepper", {.position = kPepperPlace});
  art::AddModel(set, "Stand", art::CachedMesh(Stand));
  const PepperPaint paint = AddEnchantedPepper(pepperNode);

  auto& input = AddDragToolInput(root);
  auto& tool = AddBottle(set, input, kBottleStart, kBottleRange);
  // One emitter shared by the glints and the enchantment, so both work on the same drops.
  ParticleEmitter& stream = *tool.KetchupParticle;
  AddGlints(set, stream);
  auto& enchantment = set.Add<Enchantment>({.stream = stream, .pepper = paint.collider, .painter = paint.painter});
  enchantment.Landed.Connect(*paint.pepper, &EnchantedPepper::OnLanded);

  Wizard& wizard = AddWizard(set, pepperNode);
  enchantment.Landed.Connect(wizard, &Wizard::OnLanded);
  AddStarMeter(set, *paint.watcher).Lit.Connect(wizard, &Wizard::OnStar);

  auto& game = root.Add<MagicPepperMinigameManager>({.camera = camera, .finishParticle = AddFinishParticle(set)});
  // The watcher reports once; everything that ends the game hangs on that.
  ChangeCounterBehaviour& watcher = *paint.watcher;
  watcher.OnPaintEnd.Connect(game, &MagicPepperMinigameManager::Finish);
  watcher.OnPaintEnd.Connect(tool, &KetchupController::Dispose);
  watcher.OnPaintEnd.Connect(*paint.pepper, &EnchantedPepper::Transform);
  watcher.OnPaintEnd.Connect(wizard, &Wizard::Cheer);
  // The capture refers to the camera itself and not to the local reference, so it holds after
  // Build returns.
  watcher.OnPaintEnd.Connect(camera, [&camera] { art::CelebrateWin(camera); });
  // The hand's goal is given in the set and turned into the world's places: (-0.6, 2.25, -1) comes
  // out as (0.6, 2.25, 1).
  AddDragTutorial(game, input, tool.GetNode().Position(), set.ToWorld(kPepperPlace + Vec3(-0.6f, 1.2f, -1)));
  return game;
}

}  // namespace

MiniGameTemplate Template() {
  // The warm-up rehearses the same Build that makes the real scene, so a part added there is
  // rehearsed as well.
  return {.type = MiniGameTypes::MagicPepper,
          .name = "MagicPepper",
          .lighting = CandleLight(),
          .build = Build,
          .warmUp = [] { Rehearse(Build); }};
}

}  // namespace zestivo::magic_pepper
