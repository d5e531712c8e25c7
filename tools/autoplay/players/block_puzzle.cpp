#include "game/minigames/block_puzzle/rescue_block_controller.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using block_puzzle::Board;
using block_puzzle::Piece;
using block_puzzle::RescueBlockController;

constexpr float kSwipeLength = 260;
constexpr float kThinkSeconds = 0.35f;

/// The board as it looks: each piece on the cell nearest to where it lies.
Piece Seen(const RescueBlockController& block) {
  Piece piece{.orientation = block.Orientation(), .size = block.Size(), .isAnimal = block.IsAnimal()};
  const Vec3 place = block.GetNode().LocalPosition();
  piece.column =
      static_cast<int>(std::round((place.x - block_puzzle::kXmin) / block_puzzle::kCell - piece.Columns() / 2.0f));
  piece.row = static_cast<int>(std::round((place.z - block_puzzle::kZmin) / block_puzzle::kCell - piece.Rows() / 2.0f));
  return piece;
}

}  // namespace

/// Reads the loft, finds the fewest slides that free the pig, and swipes the first of them.
Routine PlayBlockPuzzle(Finger& finger, const MiniGameManager& game) {
  co_await Seconds(kThinkSeconds);
  const std::vector<Ref<const RescueBlockController>> blocks = AllActive<RescueBlockController>(game.GetNode());
  if (blocks.empty()) co_return;
  // Nothing to do while a bale is still on its way or the pig is running out.
  if (std::ranges::any_of(
          blocks, [](const auto& block) { return Tween::IsTweening(block->GetNode()) && !block->IsWiggling(); })) {
    co_return;
  }
  Board board;
  for (const auto& block : blocks) board.pieces.push_back(Seen(*block));
  if (board.IsSolved()) co_return;
  const std::optional<std::vector<block_puzzle::Move>> moves = block_puzzle::Solve(board);
  if (!moves || moves->empty()) co_return;

  const block_puzzle::Move move = moves->front();
  const RescueBlockController& bale = *blocks[move.piece];
  const Vec3 place = bale.GetNode().Position();
  const Vec3 axis = bale.Orientation() == block_puzzle::BlockOrientation::Horizontal ? kRight : kForward;
  const Vec2 from = OnScreen(game, place);
  const Vec2 way = Normalized(OnScreen(game, place + axis * static_cast<float>(move.factor)) - from);
  const std::optional<Vec2> press = ClearPointNear(from, bale.GetNode(), 60);
  if (!press) co_return;
  co_await finger.Swipe(*press, *press + way * kSwipeLength, Finger::kTopSpeed);
  co_await Seconds(RescueBlockController::kSmoothDampTime);
}

}  // namespace zestivo::autoplay
