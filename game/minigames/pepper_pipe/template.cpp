#include "game/minigames/pepper_pipe/template.h"

#include "engine/animation/tween.h"
#include "engine/physics/colliders.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/celebration.h"
#include "game/art/effects/motions.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/minigames/pepper_pipe/factory.h"
#include "game/minigames/pepper_pipe/pipe_models.h"
#include "game/minigames/pepper_pipe/water_pipe_minigame_manager.h"
#include "game/minigames/shared/rehearsal.h"

namespace zestivo::pepper_pipe {
namespace {

using namespace art;

constexpr Shot kShot{.from = {0, 0.4f, -15.2f}, .at = {0, 0.35f, 0}, .fieldOfView = 40};
/// Just inside the tile, so that no neighbour's reaches it, even in the middle of a turn.
constexpr float kCellReach = 0.47f * kPitch;
/// How long the sauce takes to pass from one cell into the next.
constexpr float kFlowStep = 0.09f;
/// Where the pipes run, in front of their tiles.
constexpr float kPipeDepth = -0.2f;

int ModularValueOf(PipeKind kind) { return kind == PipeKind::Straight ? kHalfTurnSymmetric : 360; }

/// A cell's looks, and the sauce look that the win swaps in.
struct CellView {
  Ref<PipeCellBehaviour> rules;
  Ref<Node> inPlace, sauce;
};

CellView AddCell(Node& level, const CellPlan& plan, int index) {
  Node& cell = level.AddChild(fmt::format("Cell {}", index),
                              {.position = PlaceOf(plan.spot), .euler = {0, 0, static_cast<float>(plan.angle)}});
  Node& dark = AddModel(cell, "Dark", PipeTileMesh(plan.kind, PipeLook::InPlace));
  Node& light = AddModel(cell, "Light", PipeTileMesh(plan.kind, PipeLook::OutOfPlace), {.active = false});
  Node& sauce = AddModel(cell, "Sauce", PipeTileMesh(plan.kind, PipeLook::Sauce), {.active = false}, {.glow = 0.15f});
  cell.Add<SphereCollider>({.radius = kCellReach});
  auto& rules =
      cell.Add<PipeCellBehaviour>({.darkPipe = dark, .lightPipe = light, .modularValue = ModularValueOf(plan.kind)});
  // Every touch answers: a turn squashes the tile as it starts, a wiggle rings it.
  rules.Turning.Connect(cell, [&dark, &light] {
    Squash(dark, 0.12f, 0.3f);
    Squash(light, 0.12f, 0.3f);
  });
  return {rules, dark, sauce};
}

struct LevelView {
  Ref<WaterPipeLevelBehaviour> rules;
  std::vector<CellView> cells;
  Inlet inlet;
};

LevelView AddLevel(Node& set, const Layout& layout, int index, const Factory& factory) {
  Node& level = set.AddChild(fmt::format("Layout {}", index + 1), {.active = false});
  LevelView view;
  const std::vector<CellPlan> plan = PlanOf(layout);
  for (size_t i = 0; i < plan.size(); ++i) view.cells.push_back(AddCell(level, plan[i], static_cast<int>(i)));
  int blanks = 0;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const GridSpot spot{column, row};
      if (std::ranges::find(layout.run, spot) != layout.run.end()) continue;
      AddTrim(level, "Blank", BlankPlateMesh(), {.position = PlaceOf(spot)});
      if (blanks++ % 5 == 2) AddGauge(level, PlaceOf(spot));
    }
  }
  view.inlet = AddInlet(level, PlaceOf(layout.run.front()) + Vec3(0, kPitch / 2, 0));

  std::vector<Ref<PipeCellBehaviour>> pipes;
  for (const CellView& cell : view.cells) pipes.push_back(cell.rules);
  view.rules = level.Add<WaterPipeLevelBehaviour>({.allPipes = pipes, .manEatingAnimator = factory.eaterAnimator});
  return view;
}

/// The win: the sauce runs from the tank down the joined pipes, pours from the tap and fills the bowl.
void RunSauce(Node& set, const LevelView& level, const Factory& factory) {
  const float flow = kFlowStep * static_cast<float>(level.cells.size());
  // A gulp of sauce bulges the pipe as it goes, and each tile fills behind it.
  const Vec3 inPipe{0, 0, kPipeDepth};
  level.inlet.empty->SetActive(false);
  level.inlet.full->SetActive(true);
  Node& gulp = AddModel(set, "Gulp", CachedMesh([] { return Ball(0.24f, 14).Painted(kRed); }),
                        {.position = level.cells.front().rules->GetNode().Position() + Vec3(0, kPitch, 0) + inPipe});
  for (size_t i = 0; i < level.cells.size(); ++i) {
    const CellView cell = level.cells[i];
    const Vec3 place = cell.rules->GetNode().Position() + inPipe;
    Tween::After(set, kFlowStep * static_cast<float>(i), [cell, &gulp, place] {
      Tween::Move(gulp, place, kFlowStep);
      cell.inPlace->SetActive(false);
      cell.sauce->SetActive(true);
      Squash(*cell.sauce, 0.18f, 0.35f);
    });
  }
  Tween::After(set, flow, [&set, &gulp, factory] {
    Tween::Move(gulp, factory.tap->Position(), kFlowStep);
    Tween::Scale(gulp, 0.01f, kFlowStep * 2);
    factory.pour->SetEmitting(true);
    Tween::ScaleY(*factory.stream, 1, 0.2f).Eased(Ease::OutQuad);
    SplashJuice(set, factory.tap->Position(), kRed, {.scale = 0.6f, .direction = -kUp});
    factory.eater->React(Mood::Eager, 0.6f);
    Tween::Scale(*factory.bowlSauce, kOne, 0.9f).Eased(Ease::OutQuad);
  });
  // The cheer comes with the eater's cue, and he bounces in his seat.
  Tween::After(set, 1, [factory] {
    Node& eater = factory.eater->GetNode();
    Tween::MoveLocalY(eater, eater.LocalPosition().y + 0.22f, 0.2f).Eased(Ease::OutQuad).PingPong(3);
  });
  Tween::After(set, WaterPipeMinigameManager::kChestDelay + 0.3f,
               [&set, factory] { BurstCoins(set, factory.chest->Position() + Vec3(0, 0.6f, 0), {.scale = 0.8f}); });
}

MiniGameManager& Build(Node& root) {
  Node& set = root.AddChild("Set");
  Camera& camera = AddCamera(set, kShot);
  const Factory factory = AddFactory(set);

  std::vector<LevelView> levels;
  WaterPipeMinigameManager::Settings settings{.camera = camera, .chestAnimator = factory.chestAnimator};
  for (size_t i = 0; i < Layouts().size(); ++i) {
    levels.push_back(AddLevel(set, Layouts()[i], static_cast<int>(i), factory));
    settings.levels.push_back(levels.back().rules);
  }
  auto& game = root.Add<WaterPipeMinigameManager>(settings);
  game.Solved.Connect(set, [&set, &game, &camera, levels, factory] {
    for (const LevelView& level : levels) {
      if (level.rules == game.CurrentLevel) RunSauce(set, level, factory);
    }
    CelebrateWin(camera);
  });
  return game;
}

void WarmUp() {
  for (const PipeKind kind : {PipeKind::Straight, PipeKind::Elbow}) {
    for (const PipeLook look : {PipeLook::InPlace, PipeLook::OutOfPlace, PipeLook::Sauce}) PipeTileMesh(kind, look);
  }
  Rehearse(Build);
}

}  // namespace

MiniGameTemplate Template() {
  return {.type = MiniGameTypes::PepperPipe,
          .name = "PepperPipe",
          .variants = static_cast<int>(Layouts().size()),
          .build = Build,
          .warmUp = WarmUp};
}

}  // namespace zestivo::pepper_pipe
