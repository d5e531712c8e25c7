/*
 * Compares and steps cell angles in whole degrees, so that equality is exact and full turns do not
 * count.
 */
#include "game/minigames/pepper_pipe/pipe_angles.h"

#include <cmath>

namespace zestivo::pepper_pipe {
namespace {

// The remainder keeps its sign in C++, so 360 is added before the second one: -90 gives 270.
int Reduced(int degrees) { return ((degrees % 360) + 360) % 360; }

}  // namespace

int WholeDegrees(float degrees) { return Reduced(static_cast<int>(std::lround(degrees))); }

bool SitsRight(int current, int target, int modularValue) {
  const int difference = Reduced(current - target);
  // A straight pipe at 270 with target 90 differs by 180 and passes; an elbow does not.
  return difference == 0 || (modularValue == kHalfTurnSymmetric && difference == kHalfTurnSymmetric);
}

int AngleAfterTap(int current, int target, int modularValue) {
  return Reduced(SitsRight(current, target, modularValue) ? current : current + kQuarterTurn);
}

}  // namespace zestivo::pepper_pipe
