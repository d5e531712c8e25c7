/*
 * Plays haptics by rank through one lock that the one-off calls and the repetitions share.
 * `TakeLock` admits a call or drops it; nothing is queued. A one-off then plays at once, while a
 * repetition runs on two tweens: one emits the haptics, the other ends it and frees the lock.
 */
#include "game/framework/haptics/vibration_manager.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "game/framework/game_manager.h"
#include "game/framework/progress/game_data_manager.h"

namespace zestivo {
namespace {

// The order of the values is the priority, since `TakeLock` compares them: a transient 0.1 s after
// an of-a-kind haptic plays, the reverse is dropped.
enum class Rank { Plain, OfAKind, Transient, Repeated };

constexpr float kWindowSeconds = 0.2f;

/// While it runs, the lock is held at `lockRank`.
Tween lockWindow;
Rank lockRank = Rank::Plain;
Tween repetition;
Tween repetitionEnd;
/// Whether vibration is on must not change the game's own random numbers.
RandomStream kindPicker;

bool TakeLock(Rank rank, float seconds = kWindowSeconds) {
  if (!GameDataManager::IsVibrateEnabled() || (lockWindow.IsActive() && lockRank >= rank)) return false;
  lockRank = rank;
  lockWindow.Cancel();
  // Unscaled, so that the lock runs out even while game time stands still.
  lockWindow = Tween::Value(GameManager::AssetsManager(), 0, 1, seconds).Unscaled();
  return true;
}

void EndRepetition() {
  lockWindow.Cancel();
  // `true` completes the repetition instead of just dropping it, which gives the closing haptic.
  repetition.Cancel(true);
}

}  // namespace

void VibrationManager::Vibrate() {
  if (TakeLock(Rank::Plain)) Haptics::Vibrate();
}

void VibrationManager::Vibrate(HapticKind kind) {
  if (TakeLock(Rank::OfAKind)) Haptics::Play(kind);
}

void VibrationManager::TransientVibration(float intensity, float sharpness) {
  if (TakeLock(Rank::Transient)) Haptics::PlayTransient(intensity, sharpness);
}

void VibrationManager::TriggerVibration(HapticKind kind, float seconds, float vibrateAmountForSecond,
                                        bool ignoreTimeScale) {
  TriggerVibration({kind}, seconds, false, vibrateAmountForSecond, ignoreTimeScale);
}

void VibrationManager::TriggerVibration(std::vector<HapticKind> kinds, float seconds, bool isRandom,
                                        float vibrateAmountForSecond, bool ignoreTimeScale) {
  if (kinds.empty() || !TakeLock(Rank::Repeated, seconds)) return;
  // An earlier repetition on the game timeline can outlast its unscaled lock when time is slowed,
  // and its end timer must not cut off the new one.
  repetition.Cancel();
  repetitionEnd.Cancel();

  // Both handlers get a copy of this lambda, so the counter is shared through a pointer: three
  // kinds in turn give indices 0, 1, 2, 0.
  const auto emit = [kinds = std::move(kinds), isRandom, emitted = std::make_shared<int>(0)] {
    const int count = static_cast<int>(kinds.size());
    Haptics::Play(kinds[isRandom ? kindPicker.Int(0, count) : (*emitted)++ % count]);
  };
  const Timeline timeline = ignoreTimeScale ? Timeline::Unscaled : Timeline::Game;
  AssetsManager& owner = GameManager::AssetsManager();
  repetition = Tween::Value(owner, 0, 1, 1 / vibrateAmountForSecond).On(timeline).Loop().CompleteOnEachRepeat();
  repetition.OnStart(emit).OnComplete(emit);
  repetitionEnd = Tween::After(owner, seconds, EndRepetition).On(timeline);
}

void VibrationManager::ReleaseVibration() {
  repetitionEnd.Cancel();
  EndRepetition();
  // Comes last, to silence the closing haptic as well.
  Haptics::StopAll();
}

void VibrationManager::StopAllHaptics() {
  if (GameDataManager::IsVibrateEnabled()) Haptics::StopAll();
}

void VibrationManager::UpdateContinuousHaptic(float intensity, float sharpness) {
  Haptics::UpdateContinuous(intensity, sharpness);
}

}  // namespace zestivo
