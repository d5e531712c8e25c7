/*
 * Builds the mini-game's scene from the layouts. Build makes the camera and the manager and gives
 * the manager one builder for each layout; BuildLevel then fills a level node with the loft, the
 * tagged colliders, the pieces and the hint targets. The pieces' controllers find their way by
 * those colliders and tags, while the Dress functions only listen to their signals and add
 * effects.
 */
#include "game/minigames/block_puzzle/template.h"

#include "engine/physics/colliders.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/celebration.h"
#include "game/art/effects/motions.h"
#include "game/art/scenery/stage.h"
#include "game/minigames/block_puzzle/animal_rescue_mini_game_manager.h"
#include "game/minigames/block_puzzle/levels.h"
#include "game/minigames/block_puzzle/loft.h"
#include "game/minigames/block_puzzle/rescue_block_controller.h"
#include "game/minigames/shared/rehearsal.h"

namespace zestivo::block_puzzle {
namespace {

// Looking down on the pen from the gate's side, so that the top of the screen is -z and its right is -x.
constexpr art::Shot kShot{.from = {0, 36, 30}, .at = {0, 0, 14.4f}, .fieldOfView = 40};
constexpr float kColliderHeight = 2;
constexpr float kWallThickness = 1;
constexpr Color kDust = Color::Hex(0xF3DDA6);

// The tag also serves as the node's name. RescueBlockController compares it with "Wall" and
// "Door", so the spelling must match there.
void AddWall(Node& level, std::string_view tag, Vec3 center, Vec3 size) {
  Node& wall = level.AddChild(std::string(tag), {.position = center, .tag = std::string(tag)});
  wall.Add<BoxCollider>({.size = size});
}

/// The border all round, with the door in the front wall in front of the pig.
void AddBorder(Node& level, int doorColumn) {
  const float t = kWallThickness;
  // The side walls run one thickness past the pen at both ends, which closes the corners. The
  // walls' centres sit half a thickness outside the limits, so their inner faces lie exactly on
  // them.
  const float depth = kZmax - kZmin + 2 * t;
  const float midZ = (kZmin + kZmax) / 2;
  AddWall(level, "Wall", {kXmin - t / 2, 0, midZ}, {t, kColliderHeight, depth});
  AddWall(level, "Wall", {kXmax + t / 2, 0, midZ}, {t, kColliderHeight, depth});
  AddWall(level, "Wall", {0, 0, kZmin - t / 2}, {kXmax - kXmin, kColliderHeight, t});
  // The front is built a cell at a time so that a single column can carry the door's tag.
  for (int column = 0; column < kColumns; ++column) {
    const float x = kXmin + kCell * column + kHalfCell;
    AddWall(level, column == doorColumn ? "Door" : "Wall", {x, 0, kZmax + t / 2}, {kCell, kColliderHeight, t});
  }
}

// The squashes and wobbles go to the child model, not to the node that carries the collider and is
// moved by the slide. The handlers keep plain references, so the stage has to outlive their last
// call.
void DressBale(RescueBlockController& bale, Node& model, Node& stage) {
  Node& node = bale.GetNode();
  const bool isVertical = bale.Orientation() == BlockOrientation::Vertical;
  bale.Touched.Connect(model, [&model] { art::Squash(model, 0.06f, 0.2f); });
  bale.SlideStarted.Connect(model, [&model] { art::Squash(model, -0.08f, 0.25f); });
  bale.SlideEnded.Connect(model, [&node, &model, &stage, &bale, isVertical] {
    art::Squash(model, 0.22f, 0.35f);
    // Dust from the end that bumped, and a little from the other.
    const Vec3 along = isVertical ? kForward : kRight;
    // Distance from the centre to either end: a bale of 3 puffs one and a half cells to each side.
    const float half = bale.Size() * kHalfCell;
    for (const float end : {-1.0f, 1.0f}) {
      art::PuffSmoke(stage, node.Position() + along * (end * half) + Vec3{0, 0.4f, 0}, kDust, {.scale = 0.9f});
    }
  });
  bale.Refused.Connect(model, [&model, isVertical] { art::Wobble(model, 5, 0.35f, isVertical ? kRight : kForward); });
}

void DressPig(RescueBlockController& pig, const PigModel& look, Node& stage) {
  Node& node = pig.GetNode();
  Animator& animator = *look.animator;
  pig.Touched.Connect(animator, [&animator] { animator.SetTrigger("Poke"); });
  pig.RunStarted.Connect(animator, [&node, &stage, &animator] {
    animator.SetTrigger("Finish");
    art::BurstHearts(stage, node.Position() + Vec3{0, 2.2f, 0}, {.scale = 1.4f});
  });
}

AnimalRescueLevelBehaviour& BuildLevel(Node& level, const Layout& layout) {
  // Added before the pieces, since each controller's settings refer to it.
  auto& behaviour = level.Add<AnimalRescueLevelBehaviour>();
  const Piece& pigPiece = layout.board.Pig();
  Node& stage = level.AddChild("Loft");
  AddLoft(stage, pigPiece.column);
  AddBorder(level, pigPiece.column);

  const Vec3 pigStart = pigPiece.Centre();
  // Just outside the gate, turned a little towards the middle of the screen to dance.
  const float aside = pigStart.x > 0 ? -1.0f : 1.0f;
  Node& pigEnd =
      level.AddChild("Pig's end", {.position = {pigStart.x + aside * 1.6f, 0, 24.2f}, .euler = {0, aside * 25, 0}});

  // Kept in the order of the board's pieces, the pig included, because the hints refer to pieces
  // by that index.
  std::vector<Ref<RescueBlockController>> pieces;
  int index = 0;
  for (const Piece& piece : layout.board.pieces) {
    const bool isVertical = piece.orientation == BlockOrientation::Vertical;
    const std::string name = piece.isAnimal ? "Pig" : "Bale " + std::to_string(index);
    Node& node = level.AddChild(name, {.position = piece.Centre(), .tag = "Block"});
    // The collider stops 0.15 short of its cells on each side, leaving a gap of 0.3 between
    // neighbours.
    const float length = kCell * piece.size - 0.3f;
    const float width = kCell - 0.3f;
    node.Add<BoxCollider>(
        {.size = isVertical ? Vec3{width, kColliderHeight, length} : Vec3{length, kColliderHeight, width}});
    RescueBlockController::Settings settings{
        .orientation = piece.orientation, .isAnimal = piece.isAnimal, .size = piece.size, .level = behaviour};
    if (piece.isAnimal) {
      // The look comes first because the controller takes its animator through the settings. The
      // end node must be set too: PlayLastMovement dereferences it without a check.
      const PigModel look = AddPig(node);
      settings.pigAnim = look.animator;
      settings.animEndTransform = pigEnd;
      auto& pig = node.Add<RescueBlockController>(settings);
      DressPig(pig, look, stage);
      behaviour._pig = pig;
      pieces.emplace_back(&pig);
    } else {
      // The mesh lies along x, so a vertical bale is turned a quarter.
      Node& model = art::AddModel(node, "Bale", BaleMesh(piece.size), {.euler = {0, isVertical ? 90.0f : 0.0f, 0}});
      auto& bale = node.Add<RescueBlockController>(settings);
      DressBale(bale, model, stage);
      pieces.emplace_back(&bale);
    }
    ++index;
  }
  int step = 0;
  for (const HintStep& hint : layout.solution) {
    // A copy of the piece, so the layout keeps its starting position. Only the cell changes; size
    // and orientation still decide where the centre falls. An index outside the pieces throws in
    // pieces.at below.
    Piece rest = layout.board.pieces.at(hint.piece);
    rest.column = hint.column;
    rest.row = hint.row;
    Node& target = level.AddChild("Hint " + std::to_string(step++), {.position = rest.Centre()});
    behaviour._customTutorials.push_back({pieces.at(hint.piece), target});
  }
  return behaviour;
}

MiniGameManager& Build(Node& root) {
  Camera& camera = art::AddCamera(root, kShot);
  AnimalRescueMiniGameManager::Settings settings{.camera = camera};
  for (const Layout& layout : Layouts()) {
    // The builder holds a reference to its layout and may run after Build returns, so what
    // Layouts() hands out must stay alive and in place.
    settings.levels.push_back(
        {"Level", [&layout](Node& level) -> AnimalRescueLevelBehaviour& { return BuildLevel(level, layout); }});
  }
  auto& game = root.Add<AnimalRescueMiniGameManager>(std::move(settings));
  game.Won.Connect(game, [&camera] { art::CelebrateWin(camera); });
  return game;
}

void WarmUp() {
  WarmUpLoft();
  Rehearse(Build, [](Node& stage) {
    // Goes through all the layouts, each under a level node of its own, so that every piece and
    // hint gets built once here.
    for (const Layout& layout : Layouts()) BuildLevel(stage.AddChild("Level"), layout);
  });
}

}  // namespace

MiniGameTemplate Template() {
  return {.type = MiniGameTypes::BlockPuzzle,
          .name = "BlockPuzzle",
          .variants = static_cast<int>(Layouts().size()),
          .build = Build,
          .warmUp = WarmUp};
}

}  // namespace zestivo::block_puzzle
