/*
 * Converts between a level's number and its name by splitting the number at the hundreds: the
 * quotient is the group, the remainder the variant. Parsing goes the other way by comparing the
 * text with each group's name.
 */
#include "game/framework/config/level_ids.h"

#include <stdexcept>

namespace zestivo {
namespace {

constexpr int kLetters = 26;
constexpr int kGroups = 30;
constexpr int kGroupStride = 100;

std::string GroupName(int group) {
  const char letter = static_cast<char>('A' + group % kLetters);
  // Group 25 is "Z"; group 27 is "AB", since 27 % 26 = 1. The fixed first A suffices up to group
  // 51.
  return group < kLetters ? std::string{letter} : std::string{'A', letter};
}

LevelIDs Compose(int group, int variant) { return static_cast<LevelIDs>(group * kGroupStride + variant); }

}  // namespace

LevelIDs LevelIdOf(MiniGameTypes type, int variant) {
  if (variant < 0 || variant >= kLetters) throw std::out_of_range("A level's variant must be from 0 to 25");
  return Compose(static_cast<int>(type), variant);
}

std::string NameOf(LevelIDs id) {
  return GameTypeOf(id) + static_cast<char>('a' + static_cast<int>(id) % kGroupStride);
}

std::string GameTypeOf(LevelIDs id) { return GroupName(static_cast<int>(id) / kGroupStride); }

std::optional<LevelIDs> ParseLevelId(std::string_view name) {
  if (name.empty() || name.back() < 'a' || name.back() > 'z') return std::nullopt;
  for (int group = 0; group < kGroups; ++group) {
    // The whole prefix must match, so "ABc" is group 27 and gives 2702, not a level of A.
    if (name.substr(0, name.size() - 1) == GroupName(group)) return Compose(group, name.back() - 'a');
  }
  return std::nullopt;
}

}  // namespace zestivo
