#pragma once

namespace zestivo::pepper_shoot {

inline constexpr int kDuckLayer = 13;
/// The wall behind the water, which stops a bag that missed.
inline constexpr int kBackdropLayer = 14;
/// The bags, which the crosshair looks through.
inline constexpr int kBagLayer = 15;

}  // namespace zestivo::pepper_shoot
