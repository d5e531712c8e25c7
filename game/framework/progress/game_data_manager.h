#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/ui/feedback_type.h"

namespace zestivo {

/// The player's lasting progress. What a mini-game earns is held aside and banked when the level completes; all else
/// is saved the moment it changes.
class GameDataManager final : public Component {
 public:
  void Initialize();

  /// The index of the level to play. Never negative.
  static int CurrentLevel();
  static int Score();
  static int SecondaryScore();
  static int KeyCount();
  static bool IsVibrateEnabled();
  static int RewardedSpinCount();
  static void SetRewardedSpinCount(int count);
  static float RewardFillPercentage();
  static int RewardLevel();

  /// The money may go below zero.
  static void OnBoughtItem(int price);
  static void OnRewardFillPercentageChanged(float percentage);

  /// Saved money changed outside a mini-game: the change, whether to show it as text, and the feedback.
  static inline Signal<int, bool, FeedbackType> RealScoreUpdated;
  static inline Signal<int, bool, FeedbackType> RealSecondaryScoreUpdated;
  static inline Signal<> KeyCountUpdated;

 private:
  void OnLevelSessionCompleted();

  int _currentSessionScore = 0;
};

}  // namespace zestivo
