/*
 * Turns a share of time into a share of the way. Each shape is written once, as its ease-in, and
 * `Shaped` mirrors it for the out and in-out forms. `Eased` settles both ends first, so the shapes
 * need not be exact there: `Expo` starts at about 0.001.
 */
#include "engine/animation/ease.h"

#include "engine/core/math.h"

namespace zestivo {
namespace {

using Shape = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }
// Dips below 0 before it rises: about -0.088 at 0.5.
float Back(float t) { return t * t * (2.70158f * t - 1.70158f); }
float Elastic(float t) { return Expo(t) * std::cos((1 - t) * kTau / 0.3f); }

/// Three growing hops and half of a fourth, all under the same gravity.
float Bounce(float t) {
  const float x = (1 - t) * 2.75f;
  // A parabola that is `halfWidth` squared high and 0 at `middle` ± `halfWidth`. The hops meet at
  // 0, so the largest is the one in the air.
  const auto hop = [x](float middle, float halfWidth) { return Quad(halfWidth) - Quad(x - middle); };
  return std::max({hop(0, 1), hop(1.5f, 0.5f), hop(2.25f, 0.25f), hop(2.625f, 0.125f)});
}

/// In the order of `Ease`, where each has an in, an out and an in-out form.
constexpr Shape kShapes[] = {Sine, Quad, Cubic, Quart, Expo, Circ, Back, Elastic, Bounce};
static_assert(int(Ease::Step) - int(Ease::InSine) == 3 * std::size(kShapes));

float Shaped(Ease ease, float t) {
  const int index = int(ease) - int(Ease::InSine);
  // `OutQuad` has index 4: shape 1, form 1.
  const Shape shape = kShapes[index / 3];
  if (index % 3 == 0) return shape(t);
  if (index % 3 == 1) return 1 - shape(1 - t);
  // For `InOutQuad`, 0.25 gives 0.125 and 0.75 gives 0.875.
  return t < 0.5f ? shape(2 * t) / 2 : 1 - shape(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
  // Written this way round, the test also turns a NaN into 0.
  if (!(t > 0)) return 0;
  if (t >= 1) return ease == Ease::Shake || ease == Ease::Punch ? 0 : 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::Step:
      return 0;
    case Ease::Shake:
      return std::sin(t * kTau);
    case Ease::Punch:
      return 1.25f * Quad(1 - t) * std::sin(t * 2.25f * kTau);
    default:
      return Shaped(ease, t);
  }
}

}  // namespace zestivo
