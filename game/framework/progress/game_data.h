#pragma once

#include "game/framework/progress/saved.h"

// The player's progress. The keys are in players' files: never respell one.
namespace zestivo::GameData {

inline constexpr Saved<int> Score{"__SCORESAVEKEY__"};
inline constexpr Saved<int> SecondaryScore{"__SECONDARYSCOREKEY__"};
inline constexpr Saved<int> CurrentLevel{"__FISHLEVELSAVEKEY__"};
inline constexpr Saved<int> CurrentKeyCount{"__REWARDEDKEYKEY__"};
inline constexpr Saved<bool> Vibration{"__VIBRATIONKEY__", true};
inline constexpr Saved<int> RewardedSpinCount{"__REWARDEDSPINKEY"};

/// What is wrong with the progress among stored preferences: a value of another type, or a level out of range. Nothing
/// when it is sound, or when there is none.
std::string CheckSavedProgress(const Table& preferences);

}  // namespace zestivo::GameData
