/*
 * Plays the block puzzle on plain data. Slide yields a new board and leaves its own untouched,
 * which lets Solve keep many states in its queue at once; IsSolved tells it when to stop, and Key
 * which states it has already met. Moves name pieces by index, so the order of the pieces must
 * stay fixed through a search.
 */
#include "game/minigames/block_puzzle/board.h"

#include <algorithm>
#include <map>
#include <queue>
#include <stdexcept>

namespace zestivo::block_puzzle {

Vec3 Piece::Centre() const {
  // A horizontal piece of size 2 at column 1, row 2 has its centre at x = -6 + 3 + 3 = 0 and z = 6
  // + 6 + 1.5 = 13.5.
  return {kXmin + kCell * column + kHalfCell * Columns(), 0, kZmin + kCell * row + kHalfCell * Rows()};
}

bool Piece::Covers(int atColumn, int atRow) const {
  return atColumn >= column && atColumn < column + Columns() && atRow >= row && atRow < row + Rows();
}

namespace {

bool IsFree(const Board& board, int column, int row) {
  // Cells off the board count as taken, which is what stops a slide at the walls.
  if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return false;
  return std::ranges::none_of(board.pieces, [&](const Piece& piece) { return piece.Covers(column, row); });
}

}  // namespace

std::optional<Board> Board::Slide(int index, int factor) const {
  const Piece& piece = pieces.at(index);
  if (piece.isAnimal) return std::nullopt;
  const bool isHorizontal = piece.orientation == BlockOrientation::Horizontal;
  Board next = *this;
  Piece& moved = next.pieces[index];
  int steps = 0;
  for (;;) {
    // The cell just beyond the leading end.
    const int lead = factor > 0 ? (isHorizontal ? moved.column + moved.size : moved.row + moved.size)
                                : (isHorizontal ? moved.column - 1 : moved.row - 1);
    // The lead cell lies outside the piece, so a piece never blocks its own way.
    if (!(isHorizontal ? IsFree(next, lead, moved.row) : IsFree(next, moved.column, lead))) break;
    (isHorizontal ? moved.column : moved.row) += factor;
    ++steps;
  }
  if (steps == 0) return std::nullopt;
  return next;
}

const Piece& Board::Pig() const {
  const auto pig = std::ranges::find_if(pieces, &Piece::isAnimal);
  if (pig == pieces.end()) throw std::logic_error("a board without its pig");
  return *pig;
}

bool Board::IsSolved() const {
  const Piece& pig = Pig();
  for (int row = pig.row + 1; row < kRows; ++row) {
    if (!IsFree(*this, pig.column, row)) return false;
  }
  return true;
}

std::vector<int> Board::Key() const {
  // A slide never changes a piece's place across its axis, so one number for each piece tells
  // states of the same board apart.
  std::vector<int> key;
  key.reserve(pieces.size());
  for (const Piece& piece : pieces) {
    key.push_back(piece.orientation == BlockOrientation::Horizontal ? piece.column : piece.row);
  }
  return key;
}

std::optional<std::vector<Move>> Solve(const Board& board) {
  struct Seen {
    std::vector<int> previous;
    Move move;
  };
  // Each step is stored under the state it leads to. The first entry for a state stays, and the
  // breadth-first order makes it the one with the fewest slides.
  std::map<std::vector<int>, Seen> seen{{board.Key(), {}}};
  std::queue<Board> open;
  open.push(board);
  while (!open.empty()) {
    const Board here = std::move(open.front());
    open.pop();
    // A board that is solved from the start gives an empty list, not null.
    if (here.IsSolved()) {
      std::vector<Move> moves;
      for (std::vector<int> key = here.Key(); key != board.Key();) {
        const Seen& step = seen.at(key);
        moves.push_back(step.move);
        key = step.previous;
      }
      std::ranges::reverse(moves);
      return moves;
    }
    for (int piece = 0; piece < static_cast<int>(here.pieces.size()); ++piece) {
      for (const int factor : {1, -1}) {
        std::optional<Board> next = here.Slide(piece, factor);
        if (!next) continue;
        if (seen.try_emplace(next->Key(), Seen{here.Key(), {piece, factor}}).second) open.push(std::move(*next));
      }
    }
  }
  return std::nullopt;
}

}  // namespace zestivo::block_puzzle
