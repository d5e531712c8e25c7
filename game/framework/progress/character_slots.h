/*
 * Lists what a character can be given. The members are saved as their numbers, so reordering them
 * changes what existing saves mean. None must stay 0, the fallback of an unsaved slot;
 * CompanionTypes has no None, and its 0 is Corgi.
 */
#pragma once

#include <variant>

namespace zestivo {

enum class HandSlotTypes { None, Boxing };
enum class HeadSlotTypes { None, Fighter };
enum class FeetSlotTypes { None, Boxing };
enum class BackSlotTypes { None, Cape };
enum class BeltSlotTypes { None, Boxing };
enum class FaceSlotTypes { None, SunGlasses };
enum class NeckSlotTypes { None, PearlNecklace };
enum class CompanionTypes { Corgi, Akita };

/// Anything that the player's character can be given.
using CharacterItem = std::variant<HandSlotTypes, HeadSlotTypes, FeetSlotTypes, BackSlotTypes, BeltSlotTypes,
                                   FaceSlotTypes, NeckSlotTypes, CompanionTypes>;

}  // namespace zestivo
