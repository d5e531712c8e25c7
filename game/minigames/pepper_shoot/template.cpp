/*
 * Assembles the whole mini-game under one root node and describes it to the framework. Build
 * creates the parts first and then the components that refer to them: cannon nodes and bags before
 * the cannon's controller, ducks before their spawner, all of these before the game play, and the
 * manager last but for the tutorial. After that, the pieces talk through signals, and the effects,
 * the keeper's moods and the tutorial merely listen. Some signals are class-wide, so a listener
 * hears them from whichever bag, duck or cannon raises them. Everything below the set is in stand
 * units, which kSetScale doubles in the world.
 */
#include "game/minigames/pepper_shoot/template.h"

#include "engine/physics/colliders.h"
#include "engine/physics/ignored_layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/touch_surface.h"
#include "game/art/characters/eater.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/celebration.h"
#include "game/art/effects/chasing_lights.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/effects/motions.h"
#include "game/art/effects/streams.h"
#include "game/art/model.h"
#include "game/art/scenery/stage.h"
#include "game/art/widgets/gauges.h"
#include "game/art/widgets/icons.h"
#include "game/art/widgets/lettering.h"
#include "game/framework/interface/easy_tutorial_handler.h"
#include "game/framework/stacking.h"
#include "game/minigames/pepper_shoot/duck_shoot_mini_game_manager.h"
#include "game/minigames/pepper_shoot/layers.h"
#include "game/minigames/pepper_shoot/models.h"
#include "game/minigames/pepper_shoot/stand.h"
#include "game/minigames/shared/rehearsal.h"
#include "game/ui/hud_layout.h"

namespace zestivo::pepper_shoot {
namespace {

constexpr art::Shot kShot{.from = {0, 4.1f, -16.2f}, .at = {0, 2.6f, 2.8f}, .fieldOfView = 40};
// The aim point lies kAimDistance ahead of this pivot: -8 + 9.2 = 1.2, which is kCrosshairZ when
// the barrel is level. A change to one of the three calls for a change to another.
constexpr Vec3 kPivot{0, 0.95f, -8};
/// The point that the crosshair chases, ahead of the pitching axis. It reaches every row within the cannon's angles.
constexpr float kAimDistance = 9.2f;
/// The crosshair's plane, a little in front of the rows, so that a shot lands on the duck under it.
constexpr float kCrosshairZ = 1.2f;
/// The whole stand is built in its own units and then enlarged, so that the ducks and the bags, whose speeds are in
/// the world's units, cross it at a pace that leaves several ducks in sight.
constexpr float kSetScale = 2;
// A bag is busy for its flight and then for the three seconds until it is put away, so the pool
// has to be larger than the number of bags seen in the air.
constexpr int kBagCount = 16;
constexpr int kDuckCount = 8;
constexpr Color kWaterDrop = Color::Hex(0x4FC3FF);
constexpr Color kBonusBody = Color::Hex(0xFFD54A);
constexpr Vec3 kKeeperSeat{-1.48f, 1.3f, -6.9f};

// The yoke goes into xObject and the pitching node nested in it into yObject. The barrel is only
// the model below that node, so it can recoil while the muzzle and the aim point keep their
// places. AddCannonParts fills the fields by position, so their order matters.
struct Cannon {
  Ref<Node> xObject, yObject, barrel, muzzle, follow;
};

Cannon AddCannonParts(Node& set) {
  art::AddModel(set, "Pedestal", art::CachedMesh(CannonPedestal),
                {.position = {kPivot.x, 0.35f, kPivot.z}, .scale = Vec3(0.7f)});
  // Turned round, so that a positive pitch lifts the barrel and a positive turn swings it to the right.
  Node& mount = set.AddChild("Mount", {.position = kPivot, .euler = {0, 180, 0}});
  Node& yoke = mount.AddChild("Yoke");
  art::AddModel(yoke, "Model", art::CachedMesh(CannonYoke), {.position = {0, -0.45f, 0}});
  Node& pitch = yoke.AddChild("Barrel");
  Node& barrel = art::AddModel(pitch, "Model", art::CachedMesh(CannonBarrel));
  // The mount's half turn makes local -z point down the range, hence the negative offsets. Both
  // nodes hang from the pitching node and so follow the turn and the pitch together.
  return {yoke, pitch, barrel, pitch.AddChild("Muzzle", {.position = {0, 0, -kBarrelLength}}),
          pitch.AddChild("Aim", {.position = {0, 0, -kAimDistance}})};
}

Node& AddCrosshair(Node& set, Node& follow) {
  // It starts on the resting aim point but belongs to the set, not to the cannon, so the barrel's
  // rotation doesn't tilt it. It stays inactive here and is handed to the game play in Build.
  Node& node = set.AddChild("Crosshair", {.position = {0, kPivot.y, kCrosshairZ}, .active = false});
  Node& model = art::AddTrim(node, "Model", art::CachedMesh(Crosshair), {}, {.glow = 0.65f});
  // Behind the mark, as the camera sees it; it squashes with it.
  art::AddTrim(model, "Outline", art::CachedMesh(CrosshairOutline), {.position = {0, 0, 0.05f}}, {.glow = 0.65f});
  node.Add<IndicatorTargetController>({.redCross = art::kRed,
                                       .greenCross = art::kGoGreen,
                                       .crossHair = model.Get<MeshRenderer>(),
                                       .crosshairFollowTransform = follow});
  // The squash works on the model, which leaves the scale of the outer node alone.
  DuckCannonController::FinishTutorial.Connect(model, [&model] { art::Squash(model, 0.3f, 0.3f); });
  return node;
}

WaterBagBehaviour& AddBag(Node& set) {
  Node& node = set.AddChild("WaterBag", {.active = false, .layer = kBagLayer});
  node.Add<SphereCollider>({.radius = 0.35f, .trigger = true});
  Node& model = art::AddModel(node, "Model", art::CachedMesh(WaterBag), {.scale = Vec3(0.8f)});
  auto& animator = node.Add<Animator>();
  // A bag is reused, so "Fire" must work from any state, also from a finished "Explode". That
  // state ends at scale 0, which hides the bag while its node stays active until the timer puts it
  // away, and "Flying" then sets the scale from 0.5 again.
  animator.AddState("Idle").OnTrigger("Fire", "Flying");
  animator.AddState("Flying", Clip(0.5f)
                                  .Euler(model, {{0, kZero}, {0.5f, {360, 0, 40}}})
                                  .Scale(model, Curve{{0, 0.5f}, {0.12f, 0.9f, Ease::OutBack}, {0.5f, 0.8f}})
                                  .Looping());
  animator.AddState("Explode", Clip(0.18f).Scale(model, Curve{{0, 0.8f}, {0.06f, 1.3f}, {0.18f, 0}}));
  animator.AnyState().OnTrigger("Explode", "Explode").OnTrigger("Fire", "Flying");
  auto& bag = node.Add<WaterBagBehaviour>({.waterBagAnim = animator});
  bag.Burst.Connect(set, [&set](Vec3 where) {
    art::SplashJuice(set, where, kWaterDrop, {.scale = 0.9f, .direction = kUp + kBack});
    art::PopRing(set, where, kWaterDrop.Lighter(0.5f), {.scale = 0.8f});
  });
  return bag;
}

/// The head rides the duck's float, and its animator rocks the float while it swims and tips it over when hit.
void AddHead(Node& floater, const HeadLook& look, int index) {
  // The name is also the key by which AddDuck finds this node again, so the names in HeadLooks
  // must differ. All heads start inactive, and since each one's clips move the same float, two
  // active heads would pull it both ways.
  Node& head = floater.AddChild(look.name, {.position = kNeck, .active = false});
  art::AddModel(head, "Pepper", art::PepperMesh(look.pepper), {.scale = Vec3(0.95f)});
  art::AddModel(head, "Face", art::CachedMesh([&look] { return HeadFace(look); }, index));
  auto& animator = head.Add<Animator>();
  animator
      .AddState("Swim", Clip(1.3f)
                            .Euler(floater, {{0, kZero}, {0.33f, {0, 0, 6}}, {0.98f, {0, 0, -6}}, {1.3f, kZero}})
                            .Position(floater, {{0, kZero}, {0.65f, {0, 0.06f, 0}}, {1.3f, kZero}})
                            .Looping())
      .OnTrigger("Die", "Die");
  // The float jumps to 0.35 and then sinks to -1.1 while it tips over, which takes the duck below
  // the water line. The event falls on the last key, at 0.8 seconds, when the duck is already
  // down.
  animator.AddState("Die", Clip(0.8f)
                               .Euler(floater, {{0, kZero}, {0.12f, {-18, 0, 10}}, {0.8f, {-100, 0, 25}}})
                               .Position(floater, {{0, kZero}, {0.12f, {0, 0.35f, 0}}, {0.8f, {0, -1.1f, 0.2f}}})
                               .Euler(head, {{0, kZero}, {0.8f, {0, 540, 0}}})
                               .Event(0.8f, ""));
  head.Add<AnimEventTriggerDetector>();
}

DuckBehaviour& AddDuck(Node& set, bool isBonus) {
  // The layer and the trigger sit on the outer node, above the float, so the hit box neither rocks
  // with the swimming nor sinks with the fall. A bag reads the layer from the collider's own node,
  // so the two must stay together.
  Node& node = set.AddChild(isBonus ? "BonusDuck" : "Duck", {.active = false, .layer = kDuckLayer});
  // Deep enough for a bag that covers a whole unit between two frames.
  node.Add<BoxCollider>({.size = {1.8f, 2.1f, 1.6f}, .center = {-0.1f, 0.95f, 0}, .trigger = true});
  Node& floater = node.AddChild("Float");
  const Color body = isBonus ? kBonusBody : art::kYellow;
  art::AddModel(floater, "Body", art::CachedMesh([&] { return DuckBody(body, body.Darker(0.12f)); }, isBonus), {},
                {.glow = isBonus ? 0.25f : 0});
  if (isBonus) art::AddSparkles(floater.AddChild("Sparkles", {.position = {0, 1, 0}}), {.scale = 0.8f});
  DuckBehaviour::Settings settings{.isBonusDuck = isBonus};
  // Every duck carries all the heads, in the order of HeadLooks, and DuckBehaviour receives the
  // list. A new look thus needs no change here.
  for (int i = 0; i < std::ssize(HeadLooks()); ++i) {
    AddHead(floater, HeadLooks()[i], i);
    settings.heads.emplace_back(*floater.FindDescendant(HeadLooks()[i].name));
  }
  auto& duck = node.Add<DuckBehaviour>(std::move(settings));
  duck.Hit.Connect(duck, [&set, &node, isBonus] {
    // The offset is in stand units and the position in world units, so it is scaled first: 1.6 at
    // a world scale of 2 puts the burst 3.2 above the duck's origin.
    const Vec3 head = node.Position() + kUp * 1.6f * node.WorldScale().y;
    isBonus ? art::BurstCoins(set, head, {.scale = 1.2f}) : art::BurstSparkles(set, head, {.scale = 0.9f});
  });
  return duck;
}

DuckSpawner& AddDucks(Node& set) {
  DuckSpawner::Settings settings;
  for (const Lane& lane : kLanes)
    settings.spawnPoints.emplace_back(set.AddChild("SpawnPoint", {{kSpawnX, lane.y, lane.z}}));
  // Index 8 / 2 = 4 is the bonus duck and the other seven are plain. They are children of the set,
  // and the "Ducks" node holds only the spawner.
  for (int i = 0; i < kDuckCount; ++i) settings.ducks.emplace_back(AddDuck(set, i == kDuckCount / 2));
  return set.AddChild("Ducks").Add<DuckSpawner>(std::move(settings));
}

DuckShootUIHandler& AddScoreBoard(Node& canvas) {
  Node& panel = AddWidget(canvas, "ScoreBoard", {Anchor::kTop, {0, -hud::kDepth - 30}, {560, 120}});
  art::AddPlate(panel, "Card", art::Inset(0), 60, kWhite.WithAlpha(0.88f));
  Image& bar = art::AddProgressBar(panel, "Progress", {Anchor::kLeft, {40, 0}, {330, 46}}, 0, art::kOrange);
  art::AddBarRider(bar, "star", 70);
  Label& text = art::AddTitle(panel, "Count", {Anchor::kRight, {-40, 0}, {150, 100}}, "0/5", 76);
  auto& board = panel.Add<DuckShootUIHandler>({.filledImage = bar, .duckLeftText = text});
  board.Counted.Connect(board, [&text] { art::PopIn(text.GetNode(), 0.3f); });
  return board;
}

/// The stand's keeper, who cheers every duck that goes down and sighs at every splash on the board.
art::Eater& AddKeeper(Node& set, Node& crosshair, DuckSpawner& spawner) {
  art::Eater& keeper = art::AddEater(set,
                                     {.look = {.skin = art::kSkinTan,
                                               .hair = art::Hair::Curly,
                                               .hat = art::Hat::Top,
                                               .hatColor = art::kRed,
                                               .moustache = true,
                                               .shirt = Color::Hex(0x17A6A0),
                                               .scarf = art::kYellow},
                                      .chinUp = 8},
                                     {.position = kKeeperSeat, .euler = {0, 28, 0}, .scale = Vec3(0.38f)});
  keeper.Watch(crosshair);
  // Both signals are class-wide, so one connection each covers all ducks and bags. The spawner's
  // signal belongs to the one passed in, which therefore has to exist before the keeper.
  DuckBehaviour::DuckDown.Connect(keeper, [&keeper](bool) { keeper.React(art::Mood::Cheering, 1.2f); });
  WaterBagBehaviour::DuckMissed.Connect(keeper, [&keeper] { keeper.React(art::Mood::Sad, 0.8f); });
  spawner.Spawned.Connect(keeper, [&keeper](DuckBehaviour& duck) {
    if (duck.IsBonusDuck()) keeper.React(art::Mood::Eager, 1.5f);
  });
  return keeper;
}

void DressCannon(DuckCannonController& cannon, const Cannon& parts, Node& set) {
  // The parts are captured by value because Build's local copy is gone by the time a shot is
  // fired. Running tweens are cancelled first: a second shot within the 0.25 seconds of the return
  // would otherwise have the old tween fighting the new kick. Local +z points back towards the
  // player here.
  cannon.Fired.Connect(cannon, [parts, &set](WaterBagBehaviour&) {
    Node& barrel = *parts.barrel;
    Tween::CancelAll(barrel);
    barrel.SetLocalPosition({0, 0, 0.35f});
    Tween::MoveLocal(barrel, kZero, 0.25f).Eased(Ease::OutBack);
    art::PuffSmoke(set, parts.muzzle->Position(), kWaterDrop.Lighter(0.6f), {.scale = 0.5f, .direction = kForward});
  });
}

void AddTutorial(DuckShootMiniGameManager& game, Node& set) {
  Node& from = set.AddChild("DragFrom", {.position = {0, 0.3f, -4}});
  Node& to = set.AddChild("DragTo", {.position = {1.2f, 2.2f, -4}});
  auto& tutorial = game.GetNode().Add<EasyTutorialHandler>(
      {.tutorialPhases = {{game.MiniGameCamera(), HandActionTypes::Drag, from, to, LoopTypes::Normal, 1.1f}}});
  game.PlayBegan.Connect(tutorial, [&tutorial] { tutorial.ShowTutorial(0, 0.4f); });
  DuckCannonController::FinishTutorial.Connect(tutorial, &EasyTutorialHandler::Finish);
}

MiniGameManager& Build(Node& root) {
  Node& set = root.AddChild("Set", {.scale = Vec3(kSetScale)});
  Camera& camera = art::AddCamera(set, kShot);
  AddStand(set);
  // Bags must not touch each other: any contact in flight starts a bag's put-away timer, so two
  // bags that brushed in the air would be removed three seconds later.
  root.Add<IgnoredLayers>({.pairs = {{kBagLayer, kBagLayer}}});

  // The canvas and the touch surface hang from the root, outside the set, and so escape its scale
  // of 2.
  Node& canvas = AddCanvas(root, "Canvas", kGameCanvasOrder);
  DuckShootUIHandler& board = AddScoreBoard(canvas);
  auto& input = AddTouchSurface(root).GetNode().Add<UIInputEventHandlerDuckShoot>();

  const Cannon parts = AddCannonParts(set);
  Node& crosshair = AddCrosshair(set, *parts.follow);
  DuckCannonController::Settings cannonSettings{.inputEventHandler = input,
                                                .yObject = parts.yObject,
                                                .xObject = parts.xObject,
                                                .crosshair = crosshair.Get<IndicatorTargetController>(),
                                                .bagSpawnPoint = parts.muzzle};
  // The bags are children of the set, not of the muzzle, so one already in flight doesn't swing
  // along when the cannon turns.
  for (int i = 0; i < kBagCount; ++i) cannonSettings.waterBags.emplace_back(AddBag(set));
  auto& cannon = parts.xObject->Add<DuckCannonController>(std::move(cannonSettings));
  DressCannon(cannon, parts, set);

  DuckSpawner& spawner = AddDucks(set);
  auto& play = root.AddChild("GamePlay")
                   .Add<DuckShootGamePlay>(
                       {.player = cannon, .duckSpawner = spawner, .uiHandler = board, .crosshair = crosshair});
  AddKeeper(set, crosshair, spawner);

  auto& game = root.Add<DuckShootMiniGameManager>({.camera = camera, .canvas = canvas.Get<Canvas>(), .gamePlay = play});
  // The lights were added deep inside AddStand, which returns nothing, so they are searched for at
  // each score, and the flash is skipped if there are none.
  play.ScoreGained.Connect(camera, [&camera, &set](int) {
    art::CelebrateWin(camera);
    if (auto* lights = set.FindInTree<art::ChasingLights>()) lights->Flash(1.5f);
  });
  AddTutorial(game, set);
  return game;
}

std::vector<RewardedItem> RewardedHeads() {
  std::vector<RewardedItem> items;
  for (int i = 0; i < std::ssize(HeadLooks()); ++i) {
    // The builder keeps only the index, by value, and looks the entry up when it runs, long after
    // the loop has ended.
    items.push_back({HeadLooks()[i].name, [i](Node& node) {
                       const HeadLook& look = HeadLooks()[i];
                       art::AddModel(node, "Pepper", art::PepperMesh(look.pepper));
                       art::AddModel(node, "Face", art::CachedMesh([&look] { return HeadFace(look); }, i));
                     }});
  }
  return items;
}

}  // namespace

MiniGameTemplate Template() {
  // Build serves both the real game and the rehearsal, so it may rely on nothing but the root it
  // is given. The shadow distance has to span the doubled stand: from the camera at z = -16.2 to
  // the board at 4.2 is 20.4, or 40.8 in the world.
  return {.type = MiniGameTypes::PepperShoot,
          .name = "PepperShoot",
          .lighting = {.customShadowDistance = 48},
          .build = Build,
          .warmUp = [] { Rehearse(Build); },
          .rewardedItems = RewardedHeads()};
}

}  // namespace zestivo::pepper_shoot
