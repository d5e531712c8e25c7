#pragma once

#include "engine/core/math.h"

/// Where the parts of the roller line stand. The line runs along +z, towards the taster, and the floor is at y = 0.
namespace zestivo::rolling_pepper::line {

inline constexpr float kRollerRadius = 0.18f;
inline constexpr float kRollerTop = 1.0f;
inline constexpr float kPalletThickness = 0.22f;
inline constexpr float kPalletTop = kRollerTop + kPalletThickness;
inline constexpr float kPalletHalfWidth = 2.6f;
/// The rollers, from the near end of the line to the doorway in the wall.
inline constexpr float kFirstRollerZ = -15.5f;
inline constexpr float kRollerStep = 0.72f;
inline constexpr int kRollers = 36;
inline constexpr float kWallZ = 10.5f;

/// The tub that the taster rides hangs from a rail across the line; its bottom clears the tallest item.
inline constexpr float kTubBottom = 1.95f;
inline constexpr float kRailHeight = 6.4f;
inline constexpr float kRigZ = 3.6f;
/// The mouth's trigger, under the front of the tub and down to the pallet.
inline constexpr Vec3 kMouthCenter{0, 1.58f, kRigZ - 0.95f};
inline constexpr Vec3 kMouthSize{1.15f, 0.72f, 0.5f};
/// The steering range of the taster.
inline constexpr float kReach = 2.2f;

/// A low plough behind the mouth turns whatever was missed off the pallet, to either side of its tip.
inline constexpr Vec3 kPloughTip{0.12f, 1.45f, kRigZ + 0.15f};
inline constexpr Vec2 kPloughEnd{3.3f, kRigZ + 2.35f};
inline constexpr float kPloughHeight = 0.34f;

/// Where a pallet of that length starts, its front just short of the mouth, and where it stops, its back past the
/// plough.
inline float StartZ(float length) { return kMouthCenter.z - 1.6f - length / 2; }
inline float EndZ(float length) { return kPloughEnd.y + 0.8f + length / 2; }

}  // namespace zestivo::rolling_pepper::line
