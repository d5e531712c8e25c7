#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace zestivo::block_puzzle {

enum class BlockOrientation { Horizontal = 0, Vertical = 1 };

// The board in world units: a cell is 3 wide, and the walls stand at x = -6 and 6 and at z = 6 and 21. The door is in
// the wall at z = 21, in front of the pig.
inline constexpr float kCell = 3;
inline constexpr float kHalfCell = kCell / 2;
inline constexpr float kXmin = -6;
inline constexpr float kXmax = 6;
inline constexpr float kZmin = 6;
inline constexpr float kZmax = 21;
inline constexpr int kColumns = 4;  ///< Along x, from x = -6.
inline constexpr int kRows = 5;     ///< Along z, from z = 6.

/// A bale or the pig, by the cell it starts from: its lowest column and row.
struct Piece {
  BlockOrientation orientation = BlockOrientation::Horizontal;
  int size = 1;
  int column = 0;
  int row = 0;
  bool isAnimal = false;

  int Columns() const { return orientation == BlockOrientation::Horizontal ? size : 1; }
  int Rows() const { return orientation == BlockOrientation::Vertical ? size : 1; }
  /// Where its centre lies on the board, at height 0.
  Vec3 Centre() const;
  bool Covers(int atColumn, int atRow) const;
};

/// The rules without a scene: a bale slides along its axis until the next piece or the wall. The pig never slides.
struct Board {
  std::vector<Piece> pieces;

  /// With factor +1 towards +x or +z. Null when the piece cannot move at all.
  std::optional<Board> Slide(int piece, int factor) const;
  /// Nothing stands between the pig and the door.
  bool IsSolved() const;
  const Piece& Pig() const;
  /// Each bale's cell along its axis, for telling states apart.
  std::vector<int> Key() const;
};

struct Move {
  int piece = 0;
  int factor = 1;
};

/// The fewest slides that solve the board, or null when none do. Breadth first; every board of four by five cells
/// has few enough states for this to be quick.
std::optional<std::vector<Move>> Solve(const Board& board);

}  // namespace zestivo::block_puzzle
