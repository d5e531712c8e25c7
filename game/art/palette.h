/*
 * Holds the colours the art code shares, as compile-time constants that it paints with directly or
 * shifts through Lighter, Darker and Lerp. A change here therefore also moves the shades derived
 * from it.
 */
#pragma once

#include "engine/core/color.h"

// Things you play with are saturated; the setting around them is paler.
namespace zestivo::art {

// Peppers
inline constexpr Color kRed = Color::Hex(0xF5332B);
inline constexpr Color kYellow = Color::Hex(0xFFC21F);
inline constexpr Color kGreen = Color::Hex(0x62C934);
inline constexpr Color kPurple = Color::Hex(0x9B4FD6);
// Beyond peppers it paints the sauce bottle's cap, the potted herb, the flower's stalk and,
// lightened, the cactus.
inline constexpr Color kStem = Color::Hex(0x3FA535);
inline constexpr Color kFlesh = Color::Hex(0xFF9A6B);
inline constexpr Color kSeed = Color::Hex(0xFFF3C4);

// People
inline constexpr Color kSkin = Color::Hex(0xFFB98A);
inline constexpr Color kSkinTan = Color::Hex(0xDB935F);
inline constexpr Color kSkinDark = Color::Hex(0xA5643F);
inline constexpr Color kBlush = Color::Hex(0xFF7F72);
inline constexpr Color kMouth = Color::Hex(0x7A1630);
inline constexpr Color kTongue = Color::Hex(0xFF6B81);
inline constexpr Color kShirt = Color::Hex(0x5B5BD6);
// PottedHerb fills its pot with this brown too.
inline constexpr Color kHair = Color::Hex(0x5A3220);

// Settings
inline constexpr Color kMint = Color::Hex(0x6FDCCB);
inline constexpr Color kCream = Color::Hex(0xFFE3B0);
inline constexpr Color kSand = Color::Hex(0xFFD08A);
inline constexpr Color kWood = Color::Hex(0xD98A4E);
inline constexpr Color kSlate = Color::Hex(0x4A5384);
inline constexpr Color kSteel = Color::Hex(0xB9CBE2);
inline constexpr Color kPorcelain = Color::Hex(0xFFF8F2);
inline constexpr Color kGrass = Color::Hex(0x9BDB6A);
inline constexpr Color kSkyBlue = Color::Hex(0x5BC0FF);
inline constexpr Color kPink = Color::Hex(0xFF8FB8);

// Widgets
inline constexpr Color kOrange = Color::Hex(0xFF8A24);
inline constexpr Color kOrangeLip = Color::Hex(0xC2500A);
// Has the same value as kGreen under a separate name, so either can change alone.
inline constexpr Color kGoGreen = Color::Hex(0x62C934);
// Equal to kYellow in the same way. The gold in treasure.cpp and the drape's cord take this one.
inline constexpr Color kCoin = Color::Hex(0xFFC21F);
inline constexpr Color kOutline = Color::Hex(0x2B1B4A);

}  // namespace zestivo::art
