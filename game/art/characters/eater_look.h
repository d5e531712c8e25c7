#pragma once

#include "game/art/palette.h"

namespace zestivo::art {

enum class Hat { None, Chef, Straw, Cap, Cowboy, Sombrero, Party, Top };
enum class Hair { Bald, Quiff, Curly, Bun, Pigtails };
/// How much there is below the head: nothing, shoulders and arms down to y = -2.7, or legs down to y = -3.5.
enum class Build { HeadOnly, Bust, Standing };

/// One member of the eater family.
struct EaterLook {
  Color skin = kSkin;
  Color iris = Color::Hex(0x7A4420);
  Hair hair = Hair::Bald;
  Color hairColor = kHair;
  Hat hat = Hat::None;
  Color hatColor = kRed;  ///< The cap, the party hat, or the band of the others.
  bool moustache = false;
  bool glasses = false;
  Build build = Build::Bust;
  Color shirt = kShirt;
  Color scarf = kRed;

  bool operator==(const EaterLook&) const = default;
};

}  // namespace zestivo::art
