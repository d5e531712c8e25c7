/*
 * Steps a 64-bit state once per draw and shapes the resulting bits into integers, points and
 * directions.
 */
#include "engine/core/random.h"

#include <bit>

namespace zestivo {

uint32_t RandomStream::Bits() {
  _state = _state * 6364136223846793005 + 1442695040888963407;
  return std::rotr(static_cast<uint32_t>((_state >> 18 ^ _state) >> 27), static_cast<int>(_state >> 59));
}

int RandomStream::Int(int min, int end) {
  // Returns without drawing, so an empty range leaves the stream where it was.
  if (end <= min) return min;
  const auto span = static_cast<uint64_t>(int64_t{end} - min);
  // Scales the 32 bits instead of taking a remainder: with a span of 6, a draw of 2147483648 gives
  // 3.
  return static_cast<int>(min + static_cast<int64_t>(Bits() * span >> 32));
}

Vec2 RandomStream::InCircle() {
  const float angle = Range(0, kTau);
  // Without the square root, points would crowd the centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Unit());
}

Vec3 RandomStream::InSphere() {
  const Vec3 direction = Direction();
  return direction * std::cbrt(Unit());
}

Vec3 RandomStream::Direction() {
  const float y = Range(-1, 1);
  const float angle = Range(0, kTau);
  const float radius = std::sqrt(1 - y * y);
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

RandomStream& Random() {
  static constinit RandomStream stream;
  return stream;
}

}  // namespace zestivo
