/*
 * Assembles the belt-picking minigame and describes it to the framework. Build sets up one turned
 * stage with the camera, the juice glass and an inactive head for each look, then gives the
 * manager its levels as builders rather than finished nodes. The manager's signals tie the rest
 * together: a chosen head is seated at the current level and the tap hint starts, and a win sets
 * off the celebration. Warm-up goes through the same building functions as play.
 */
#include "game/minigames/pick_the_papper/template.h"

#include "engine/physics/colliders.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/celebration.h"
#include "game/art/scenery/stage.h"
#include "game/minigames/pick_the_papper/belts.h"
#include "game/minigames/pick_the_papper/guest.h"
#include "game/minigames/pick_the_papper/heads.h"
#include "game/minigames/pick_the_papper/juice_glass.h"
#include "game/minigames/pick_the_papper/ornaments.h"
#include "game/minigames/pick_the_papper/pick_the_odd_mini_game_manager.h"
#include "game/minigames/pick_the_papper/tap_hint.h"
#include "game/minigames/shared/rehearsal.h"

namespace zestivo::pick_the_papper {
namespace {

using Shredder = PickTheOddShredderBehaviour;

constexpr art::Shot kShot{.from = {0, 13.5f, -15.5f}, .at = {0, 0.85f, 0.25f}, .fieldOfView = 40};
constexpr Vec3 kSeat{0, 1.85f, 2.9f};
constexpr Vec3 kLips{0, 1.85f, 1.35f};
constexpr Vec3 kThroat{0, 1.3f, 2.8f};
constexpr float kGuestScale = 1.55f;

// The data component sits on the root itself, while everything visible hangs under a child that
// carries the set's turn.
PickThePepperLevelData& BuildLevel(Node& root, const Layout& layout) {
  auto& level = root.Add<PickThePepperLevelData>();
  Node& set = root.AddChild("Set", {.euler = kSetTurn});
  AddSushiBar(set, layout.decor);
  for (const float z : layout.tableware) AddTableware(set, z);
  for (const Belt& belt : layout.belts) AddBelt(set, belt, layout.decor, level);
  level.Text = AddCounterSign(set, Shredder::CounterText(0));
  return level;
}

// All heads share one seat, which works because each starts inactive.
HeadStruct AddHead(Node& stage, const HeadLook& look, Node& juice) {
  Node& head = stage.AddChild(look.name, {.active = false});
  art::Eater& eater = AddCostumedEater(head, look, 25, {.position = kSeat, .scale = Vec3(kGuestScale)});
  art::AddModel(eater.Hand(art::Side::Right), "Chopsticks", art::CachedMesh(Chopsticks));

  // The trigger is all the air above the plates. A picked item rises into it early in its flight, from whichever belt,
  // and so is at the lips by the time the flight ends.
  head.Add<BoxCollider>({.size = {2 * kHalfSetWidth, 4, 14}, .center = {0, 3.65f, -2}, .trigger = true});
  Node& lips = head.AddChild("Lips", {.position = kLips});
  // Up and towards the camera. It is worked out from the stage's forward axis, so the spray
  // follows the stage's turn.
  const art::BurstOptions spray{.scale = 1.1f, .direction = kUp - stage.Forward()};
  Animator& animator = art::AddCues(
      eater, {{Shredder::kShred, art::Mood::Eager, 0.45f}, {Shredder::kDisgust, art::Mood::Disgusted, 1.5f}});
  // The particle callbacks read the position of the lips when they run, not now. They refer to a
  // child node of this head, so they are good for as long as the head exists.
  auto& behaviour = head.Add<Shredder>(
      {.juice = juice,
       .animator = animator,
       .animationStartPoint = lips,
       .animationEndPoint = head.AddChild("Throat", {.position = kThroat}),
       .particle1 = [&lips, spray](Node& parent) { art::SplashJuice(parent, lips.Position(), art::kOrange, spray); },
       .particle2 = [&lips, spray](Node& parent) { art::ScatterSeeds(parent, lips.Position(), spray); }});
  head.Add<Guest>({.eater = eater, .head = behaviour});
  return {behaviour, head};
}

// The builder keeps a reference to the layout, which must therefore outlive the returned template.
// The spelled-out return type matters too: a deduced one would return a copy of the level data.
zestivo::Template<PickThePepperLevelData> LevelOf(const Layout& layout) {
  const auto build = [&layout](Node& root) -> PickThePepperLevelData& { return BuildLevel(root, layout); };
  return {"Level", build};
}

MiniGameManager& Build(Node& root) {
  Node& stage = root.AddChild("Stage", {.euler = kSetTurn});
  Camera& camera = art::AddCamera(stage, kShot);
  Node& juice = AddJuiceGlass(stage);

  PickTheOddMiniGameManager::Settings settings{.camera = camera,
                                               .target = stage.AddChild("Target", {.position = kLips})};
  for (const Layout& layout : Layouts()) settings.levelList.push_back(LevelOf(layout));
  for (const HeadLook& look : HeadLooks()) settings.heads.push_back(AddHead(stage, look, juice));
  auto& game = root.Add<PickTheOddMiniGameManager>(settings);

  auto& hint = root.Add<TapHint>({.camera = camera, .middle = stage.AddChild("Middle", {.position = {0, 0, -2.7f}})});
  // The handler dereferences CurrentLevel, so a level must be current before HeadChosen is raised.
  // It also counts on the Guest that AddHead put on each head.
  game.HeadChosen.Connect(game, [&game, &hint](const HeadStruct& head) {
    head.prefab->Get<Guest>().SitDownTo(*game.CurrentLevel);
    hint.Begin(*game.CurrentLevel);
  });
  game.Won.Connect(game, [&camera] { art::CelebrateWin(camera); });
  return game;
}

void WarmUp() {
  // Build only passes the levels on as builders, so every layout is built here as well.
  Rehearse(Build, [](Node& stage) {
    for (const Layout& layout : Layouts()) BuildLevel(stage.AddChild("Level"), layout);
  });
}

std::vector<RewardedItem> RewardedHeads() {
  std::vector<RewardedItem> items;
  // Each callback holds a reference to its look, so the looks must outlive the returned items.
  for (const HeadLook& look : HeadLooks())
    items.push_back({look.name, [&look](Node& node) { AddPortrait(node, look); }});
  return items;
}

}  // namespace

MiniGameTemplate Template() {
  return {.type = MiniGameTypes::PickThePapper,
          .name = "PickThePapper",
          .variants = static_cast<int>(Layouts().size()),
          .lighting = {.customSun = CustomSun{.euler = Sun::kUsualEuler + kSetTurn}, .customShadowDistance = 28},
          .build = Build,
          .warmUp = WarmUp,
          .rewardedItems = RewardedHeads()};
}

}  // namespace zestivo::pick_the_papper
