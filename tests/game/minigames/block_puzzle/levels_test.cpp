/*
 * Checks the level layouts and the sliding rules on bare boards, with no scene running. Reachable
 * explores forwards from a start and stores boards by Key(), then Solvable walks the same slides
 * backwards from the solved ones; a board in the first set but not in the second is a dead end.
 * The other tests check the geometry of the layouts, replay their hints and try slides on a small
 * board. Moves come from Board::Slide, whose result is empty when the piece cannot move.
 */
#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <set>

#include "game/minigames/block_puzzle/levels.h"

namespace zestivo::block_puzzle {
namespace {

constexpr BlockOrientation H = BlockOrientation::Horizontal;
constexpr BlockOrientation V = BlockOrientation::Vertical;

// Bounds the search. The loop tests it before it expands a board, so the map can end slightly
// above it, and that excess is what tells the caller the search was cut short.
constexpr size_t kMostStates = 300'000;

/// Every board that play can reach from the start: a solved one ends the level, so play goes no further from it.
std::map<std::vector<int>, Board> Reachable(const Board& start) {
  std::map<std::vector<int>, Board> seen{{start.Key(), start}};
  std::queue<Board> open;
  open.push(start);
  while (!open.empty() && seen.size() <= kMostStates) {
    const Board here = open.front();
    open.pop();
    if (here.IsSolved()) continue;
    for (int piece = 0; piece < static_cast<int>(here.pieces.size()); ++piece) {
      for (const int factor : {1, -1}) {
        // emplace reports false for a key already seen, so a board is queued once and sliding back
        // and forth cannot loop forever.
        if (std::optional<Board> next = here.Slide(piece, factor); next && seen.emplace(next->Key(), *next).second) {
          open.push(*next);
        }
      }
    }
  }
  return seen;
}

/// Those from which some slides lead to a solved board, found backwards from the solved ones.
std::set<std::vector<int>> Solvable(const std::map<std::vector<int>, Board>& reachable) {
  // Maps a board to those that one slide turns into it. The links must be recorded because the
  // opposite slide need not undo a slide: a bale of two at row 1 of a free column of five goes
  // down to row 3, and then up to row 0, not 1.
  std::map<std::vector<int>, std::vector<std::vector<int>>> comesFrom;
  std::set<std::vector<int>> solvable;
  std::queue<std::vector<int>> open;
  for (const auto& [key, board] : reachable) {
    if (board.IsSolved()) {
      solvable.insert(key);
      open.push(key);
      // Slides out of a solved board are left out, just as Reachable does not follow them.
      continue;
    }
    for (int piece = 0; piece < static_cast<int>(board.pieces.size()); ++piece) {
      for (const int factor : {1, -1}) {
        if (const std::optional<Board> next = board.Slide(piece, factor)) comesFrom[next->Key()].push_back(key);
      }
    }
  }
  while (!open.empty()) {
    const std::vector<int> key = open.front();
    open.pop();
    for (const std::vector<int>& before : comesFrom[key]) {
      if (solvable.insert(before).second) open.push(before);
    }
  }
  return solvable;
}

TEST(BlockPuzzleLevelsTest, EveryPositionThatPlayCanReachCanStillBeSolved) {
  for (size_t level = 0; level < Layouts().size(); ++level) {
    const std::map<std::vector<int>, Board> reachable = Reachable(Layouts()[level].board);
    // Stops here on a truncated map, where boards whose winning slides were not explored would be
    // reported as dead ends.
    ASSERT_LE(reachable.size(), kMostStates) << "level " << level;
    const std::set<std::vector<int>> solvable = Solvable(reachable);
    for (const auto& [key, board] : reachable) {
      EXPECT_TRUE(solvable.contains(key)) << "level " << level << " has a dead end";
    }
  }
}

TEST(BlockPuzzleLevelsTest, LayoutsAreSoundAndDifferent) {
  std::set<std::vector<std::tuple<int, int, int, int, bool>>> seen;
  for (size_t level = 0; level < Layouts().size(); ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const Board& board = Layouts()[level].board;
    EXPECT_FALSE(board.IsSolved());
    const Piece& pig = board.Pig();
    EXPECT_EQ(std::ranges::count_if(board.pieces, &Piece::isAnimal), 1);
    EXPECT_EQ(pig.size, 1);

    std::vector<std::tuple<int, int, int, int, bool>> cells;
    for (int column = 0; column < kColumns; ++column) {
      for (int row = 0; row < kRows; ++row) {
        // Empty cells are fine; a count of two means that pieces overlap.
        EXPECT_LE(std::ranges::count_if(board.pieces, [&](const Piece& p) { return p.Covers(column, row); }), 1);
      }
    }
    for (const Piece& piece : board.pieces) {
      EXPECT_GE(piece.column, 0);
      EXPECT_GE(piece.row, 0);
      EXPECT_LE(piece.column + piece.Columns(), kColumns);
      EXPECT_LE(piece.row + piece.Rows(), kRows);
      // A vertical bale in the pig's column could never leave its way.
      if (!piece.isAnimal && piece.orientation == V) {
        EXPECT_NE(piece.column, pig.column);
      }
      cells.emplace_back(static_cast<int>(piece.orientation), piece.size, piece.column, piece.row, piece.isAnimal);
    }
    EXPECT_TRUE(seen.insert(cells).second) << "the same layout twice";
  }
}

TEST(BlockPuzzleLevelsTest, EachHintIsASlideAndTheLastOneFreesThePig) {
  for (size_t level = 0; level < Layouts().size(); ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    Board board = Layouts()[level].board;
    for (const HintStep& step : Layouts()[level].solution) {
      // Checked before each step, so only the last hint may solve the board.
      ASSERT_FALSE(board.IsSolved());
      std::optional<Board> next;
      for (const int factor : {1, -1}) {
        const std::optional<Board> slid = board.Slide(step.piece, factor);
        // A hint stores the cell where the piece ends, not the direction, so both directions are
        // tried and the one that lands there is kept.
        if (slid && slid->pieces[step.piece].column == step.column && slid->pieces[step.piece].row == step.row) {
          next = slid;
        }
      }
      ASSERT_TRUE(next) << "piece " << step.piece << " cannot slide to " << step.column << ", " << step.row;
      board = *next;
    }
    EXPECT_TRUE(board.IsSolved());
    // The stored solution must be as long as the one Solve finds from the same start.
    EXPECT_EQ(Solve(Layouts()[level].board)->size(), Layouts()[level].solution.size());
  }
}

TEST(BlockPuzzleBoardTest, APieceSlidesToTheNextPieceOrTheWallAndThePigNever) {
  // Pig at the top left, a long bale across the middle, a tall one at the right.
  const Board board{{{V, 1, 0, 0, true}, {H, 2, 1, 2}, {V, 2, 3, 1}, {H, 1, 0, 4}}};
  struct Case {
    int piece;
    int factor;
    std::optional<std::pair<int, int>> to;
  };
  const Case cases[] = {
      {0, 1, std::nullopt},   // the pig
      {1, 1, std::nullopt},   // against the tall bale already
      {1, -1, {{0, 2}}},      // to the wall
      {2, 1, {{3, 3}}},       // down to the wall
      {2, -1, {{3, 0}}},      // up to the wall
      {3, 1, {{3, 4}}},       // the whole row
      {3, -1, std::nullopt},  // at the wall
  };
  for (const Case& c : cases) {
    const std::optional<Board> next = board.Slide(c.piece, c.factor);
    // Must stop on a mismatch, since c.to is dereferenced below whenever there is a next board.
    ASSERT_EQ(next.has_value(), c.to.has_value()) << c.piece << " " << c.factor;
    if (next) {
      EXPECT_EQ(next->pieces[c.piece].column, c.to->first) << c.piece << " " << c.factor;
      EXPECT_EQ(next->pieces[c.piece].row, c.to->second) << c.piece << " " << c.factor;
    }
  }
  EXPECT_FALSE(board.IsSolved());
  // Only the bale at row 4 stands in the pig's column 0; slid to column 3, it leaves the way
  // clear.
  EXPECT_TRUE(board.Slide(3, 1)->IsSolved());
}

}  // namespace
}  // namespace zestivo::block_puzzle
