#pragma once

#include <vector>

namespace zestivo::swap_peppers {

enum class Colors { Green, Red, Yellow };

/// The rules without the scene. Slot `i` hangs on a rope of colour `ropes[i]` and holds a pepper of colour
/// `peppers[i]`. Two free peppers trade slots, and each that lands on a rope of its own colour locks there for good.
struct Board {
  std::vector<Colors> ropes;
  std::vector<Colors> peppers;
  std::vector<bool> locked;

  bool CanSwap(int a, int b) const { return a != b && !locked[a] && !locked[b]; }
  void Swap(int a, int b);
  bool IsSolved() const;
  /// The pairs to swap, one after another, that lock every pepper. Empty when there is no way, or nothing left to do.
  std::vector<std::pair<int, int>> Solution() const;

  bool operator==(const Board&) const = default;
};

}  // namespace zestivo::swap_peppers
