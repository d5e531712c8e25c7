/*
 * Gives wall-clock spans in fractional seconds, negative if the clock was set back meanwhile.
 */
#pragma once

#include "engine/core/time.h"

namespace zestivo::sdk {

inline double SecondsBetween(WallTime from, WallTime to) { return std::chrono::duration<double>(to - from).count(); }
inline double SecondsSince(WallTime moment) { return SecondsBetween(moment, Time::Wall()); }

}  // namespace zestivo::sdk
