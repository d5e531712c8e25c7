#pragma once

namespace zestivo::pepper_pipe {

inline constexpr int kQuarterTurn = 90;
/// The `modularValue` of a cell that looks the same after half a turn: a straight pipe.
inline constexpr int kHalfTurnSymmetric = 180;

/// Rounds an angle to whole degrees and reduces it to [0, 360). Rounding comes first, so that 359.6 gives 0, not 360.
int WholeDegrees(float degrees);

/// Whether a cell at `current` degrees sits right for its `target`. Both are compared modulo 360.
bool SitsRight(int current, int target, int modularValue);

/// The angle that a tap leaves the cell at, reduced: a cell out of place turns a quarter, one in place only wiggles.
int AngleAfterTap(int current, int target, int modularValue);

}  // namespace zestivo::pepper_pipe
