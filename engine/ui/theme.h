#pragma once

#include "engine/core/color.h"

// The colours of the default lettering and of the engine's own dialogs.
namespace zestivo::theme {

inline constexpr Color kInk = Color::Hex(0x2B1B4A);
inline constexpr Color kPaper = Color::Hex(0xFFF6E5);
inline constexpr Color kPaperLip = Color::Hex(0xEDBE84);
inline constexpr Color kTitle = Color::Hex(0xF5332B);
inline constexpr Color kTitleLip = Color::Hex(0xAE1A26);
inline constexpr Color kAccent = Color::Hex(0xFF8A24);
inline constexpr Color kAccentLip = Color::Hex(0xC2500A);
inline constexpr Color kConfirm = Color::Hex(0x62C934);
inline constexpr Color kConfirmLip = Color::Hex(0x35901F);

}  // namespace zestivo::theme
