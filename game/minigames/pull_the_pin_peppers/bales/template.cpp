/*
 * Assembles the game: a camera, a manager and one level builder for each layout. A level is put
 * together in order: room, case, pins, desk, then bales, each of which is both listed for the
 * manager's count and followed by the banker. Winning celebrates before the game's camera and lets
 * the current level's banker finish. The same level builder also serves the warm-up, without a
 * camera and thus without a tutorial.
 */
#include "game/minigames/pull_the_pin_peppers/bales/template.h"

#include "engine/scene/scene.h"
#include "game/art/effects/celebration.h"
#include "game/art/scenery/stage.h"
#include "game/minigames/pull_the_pin_peppers/bales/banker.h"
#include "game/minigames/pull_the_pin_peppers/bales/bolt.h"
#include "game/minigames/pull_the_pin_peppers/bales/cash.h"
#include "game/minigames/pull_the_pin_peppers/bales/cash_case.h"
#include "game/minigames/pull_the_pin_peppers/bales/counting_room.h"
#include "game/minigames/pull_the_pin_peppers/bales/pin_mini_game_manager.h"
#include "game/minigames/pull_the_pin_peppers/bales/receptacles.h"

namespace zestivo::pull_the_pin_peppers {
namespace {

using namespace bales;

constexpr art::Shot kShot{.from = {0, 11.5f, -25}, .at = {0, 8.1f, 0}, .fieldOfView = 37.6f};

/// The hand tugs at the first pin of the solution, from its knob outwards.
void AddTutorial(PullThePin& pin, Camera& camera) {
  Node& knob = pin.GetNode();
  Node& along = knob.AddChild("PullTo", {.position = -kRight * 0.75f});
  // On the pin's own node, since `PullThePin` looks for it there as it is created.
  pin.GetNode().Add<EasyTutorialHandler>(
      {.tutorialPhases = {{camera, HandActionTypes::Drag, knob, along, LoopTypes::Normal, 1}}});
}

Banker& AddDesk(Node& level, const Layout& layout) {
  PinSuitcase& suitcase = AddSuitcase(level, layout);
  PinShredder& shredder = AddShredder(level, layout);
  const float between = (layout.Spout(art::Side::Left).x + layout.Spout(art::Side::Right).x) / 2;
  auto& eater = art::AddEater(level, {.look = layout.banker, .mood = art::Mood::Idle, .chinUp = 14},
                              {.position = {between, 1.9f, 1.9f}, .scale = Vec3(1.1f)});
  return level.Add<Banker>({.eater = eater, .suitcase = suitcase, .shredder = shredder});
}

PinMiniGameLevelData& BuildLevel(Node& level, const Layout& layout, Camera* camera) {
  AddCountingRoom(level, layout);
  AddCashCase(level, layout);
  for (size_t i = 0; i < layout.pins.size(); ++i) {
    PullThePin& pin = AddBolt(level, layout.pins[i]);
    // The layout must therefore list the pin to pull first at the front.
    if (i == 0 && camera) AddTutorial(pin, *camera);
  }
  Banker& banker = AddDesk(level, layout);
  auto& contents = level.Add<PinMiniGameLevelData>();
  for (const Stack& stack : layout.stacks) {
    for (size_t i = 0; i < stack.bales.size(); ++i) {
      // Three bales lie at 0, 0.5 and 1 of the way from first to last. A single one lies at the
      // first place, as its range would have no length.
      const float along = stack.bales.size() > 1 ? InverseLerp(0, stack.bales.size() - 1, i) : 0;
      MoneyBale& bale = AddBale(level, stack.bales[i], Lerp(stack.first, stack.last, along));
      // The manager compares arrivals with the size of this list; a bale left out would let the
      // level end too early.
      contents.MoneyBaleList.emplace_back(bale);
      banker.Follow(bale);
    }
  }
  return contents;
}

MiniGameManager& Build(Node& root) {
  Camera& camera = art::AddCamera(root, kShot);
  PinMiniGameManager::Settings settings{.mainCamera = camera};
  for (const Layout& layout : Layouts()) {
    // The layout is held by reference and read again at each restart, so the list from `Layouts()`
    // must outlive the game.
    settings.levelPrefabs.push_back({"Level", [&layout, &camera](Node& level) -> PinMiniGameLevelData& {
                                       return BuildLevel(level, layout, &camera);
                                     }});
  }
  auto& game = root.Add<PinMiniGameManager>(settings);
  game.AllBalesArrived.Connect(game, [&game] {
    art::CelebrateWin(game.MiniGameCamera());
    // Looked up at the moment of the win, because a restart replaces the level and its banker.
    game.CurrentLevel->GetNode().Get<Banker>().Finish();
  });
  return game;
}

void WarmUp() {
  Node& rehearsal = Scene::Backstage().AddChild("Rehearsal");
  // Fills the cache of meshes before play. The levels themselves are thrown away.
  for (const Layout& layout : Layouts()) BuildLevel(rehearsal.AddChild("Level"), layout, nullptr);
  rehearsal.Destroy();
}

}  // namespace

MiniGameTemplate BalesTemplate() {
  // The variants are counted from the same list that `Build` turns into levels, so each index has
  // its level.
  return {.type = MiniGameTypes::PullThePinPeppers,
          .name = "PullThePinBales",
          .variants = static_cast<int>(Layouts().size()),
          .lighting = {.customSun = CustomSun{.euler = {34, -20, 0}, .light = {.shadowStrength = 0.7f}},
                       .customShadowDistance = 33},
          .build = Build,
          .warmUp = WarmUp};
}

}  // namespace zestivo::pull_the_pin_peppers
