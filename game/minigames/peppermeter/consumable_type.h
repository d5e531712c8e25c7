/*
 * Names the three consumables; whatever is not Poop counts as a pepper.
 */
#pragma once

namespace zestivo::peppermeter {

enum class ConsumableType { Poop = 0, NormalPepper = 1, HotPepper = 2 };

inline bool IsPepper(ConsumableType type) { return type != ConsumableType::Poop; }

}  // namespace zestivo::peppermeter
