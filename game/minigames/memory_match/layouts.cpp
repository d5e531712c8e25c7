#include "game/minigames/memory_match/layouts.h"

namespace zestivo::memory_match {
namespace {

constexpr float kColumnStep = 1.1f;
constexpr float kRowStep = 1.38f;

}  // namespace

std::span<const Layout> Layouts() {
  static const Layout layouts[] = {
      {.columns = 3,
       .scale = 1.35f,
       .ids = {0, 1, 2, 2, 0, 1},
       .card = {.back = art::kRed, .trim = art::kCoin},
       .mat = Color::Hex(0x2F9E6A),
       .eater = {.hair = art::Hair::Quiff, .hat = art::Hat::Cap, .hatColor = art::kOrange, .shirt = art::kSkyBlue}},
      {.columns = 3,
       .staggered = true,
       .scale = 1.12f,
       .ids = {0, 3, 1, 4, 2, 5, 1, 0, 3, 5, 4, 2},
       .card = {.back = art::kPurple, .trim = art::kCoin},
       .mat = Color::Hex(0xC2364A),
       .eater = {.skin = art::kSkinTan,
                 .hair = art::Hair::Pigtails,
                 .hairColor = Color::Hex(0x2B1B14),
                 .glasses = true,
                 .shirt = art::kPink,
                 .scarf = art::kYellow}},
      {.columns = 4,
       .ids = {5, 0, 7, 2, 3, 6, 1, 4, 0, 2, 5, 7, 6, 4, 3, 1},
       .card = {.back = art::kOrange, .trim = art::kCoin},
       .mat = Color::Hex(0x2C6FA8),
       .eater = {.skin = art::kSkinDark,
                 .hat = art::Hat::Chef,
                 .moustache = true,
                 .shirt = art::kPorcelain,
                 .scarf = art::kRed}},
  };
  return layouts;
}

std::vector<Vec3> CardPlaces(const Layout& layout) {
  const int count = static_cast<int>(layout.ids.size());
  const int rows = (count + layout.columns - 1) / layout.columns;
  const float width = static_cast<float>(layout.columns - 1) + (layout.staggered && rows > 1 ? 0.5f : 0.0f);
  std::vector<Vec3> places;
  for (int i = 0; i < count; ++i) {
    const int row = i / layout.columns;
    const int column = i % layout.columns;
    const float shift = layout.staggered && row % 2 == 1 ? 0.5f : 0.0f;
    places.push_back({(static_cast<float>(column) + shift - width / 2) * kColumnStep, 0,
                      (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * kRowStep});
  }
  return places;
}

}  // namespace zestivo::memory_match
