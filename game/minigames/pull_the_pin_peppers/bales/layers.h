#pragma once

// The physics layers by which a bale knows what it meets.
namespace zestivo::pull_the_pin_peppers::bales {

inline constexpr int kSuitcaseLayer = 20;
inline constexpr int kShredderLayer = 21;
inline constexpr int kPinLayer = 22;
inline constexpr int kMoneyLayer = 23;

}  // namespace zestivo::pull_the_pin_peppers::bales
