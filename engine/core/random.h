#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/math.h"

namespace zestivo {

/// A small seeded generator (PCG32) that gives the same numbers on every machine.
class RandomStream {
 public:
  constexpr explicit RandomStream(uint64_t seed = 0) : _state(seed * 0x9E3779B97F4A7C15 + 0x853C49E6748FEA9B) {}

  uint32_t Bits();
  /// In [0, 1).
  float Unit() { return static_cast<float>(Bits() >> 8) / (1 << 24); }
  float Range(float min, float max) { return min + (max - min) * Unit(); }
  /// In [min, end); `min` when that is empty.
  int Int(int min, int end);
  bool Chance(float probability) { return Unit() < probability; }
  Vec2 InCircle();
  Vec3 InSphere();
  Vec3 Direction();

  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Int(0, i + 1)]);
  }

 private:
  uint64_t _state;
};

/// The game's one generator, seeded by the engine: a seed and an input sequence replay exactly.
/// Whatever runs only when the game is drawn, or only once per process, must use a stream of its own.
RandomStream& Random();

}  // namespace zestivo
