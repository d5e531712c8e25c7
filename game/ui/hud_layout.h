#pragma once

#include "engine/core/screen.h"

/// Where the parts of the HUD lie. Each keeps to a box of its own, and what moves or comes and goes keeps out of the
/// others' boxes: a change of money shows below the key slots, words of praise below that, bubbles glide beneath the
/// whole band, and notices sit over the banner's strip. Lengths are the screen's units down from its top edge, or in
/// from its right edge, so that the layout holds on every shape of screen from 9:16 to 9:21.
namespace zestivo::hud {

/// The first row: the restart button, the level's number and the money.
inline constexpr float kFirstRow = 95;
inline constexpr float kCounterFromRight = 160;

/// The second row: the settings button, the level's description and the key slots, which sit under the money.
inline constexpr float kSecondRow = 204;
inline constexpr float kFirstSlotFromRight = 244;
inline constexpr float kSlotStep = 88;
/// The description fills the row between the side buttons and the key slots.
inline constexpr float kDescriptionLeft = 132;
inline constexpr float kDescriptionRight = 782;
inline constexpr float kDescriptionHeight = 84;

/// A change of money pops up in the money's column, under the key slots.
inline constexpr float kChangeRow = 302;
/// Praise and pity.
inline constexpr float kWordRow = 500;

/// The band of the HUD ends here; bubbles glide below it, above the banner's strip.
inline constexpr float kDepth = 372;
inline constexpr float kBannerStrip = 50 * Screen::kUnitsPerDp;
/// Notices sit just above the banner's strip, where nothing else of the HUD is.
inline constexpr float kNoticeAboveBottom = kBannerStrip + 110;

}  // namespace zestivo::hud
