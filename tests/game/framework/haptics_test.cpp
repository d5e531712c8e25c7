/*
 * Records the kinds that Haptics reports as played and compares them with the calls made to
 * VibrationManager. Calls that come too soon, or while a repetition holds the lock, must leave no
 * trace in the record.
 */
#include "engine/core/time.h"
#include "game/framework/haptics/vibration_manager.h"
#include "game/framework/progress/game_data.h"
#include "tests/support/game/framework_test.h"

namespace zestivo {
namespace {

using enum HapticKind;
using testing::ElementsAre;

class HapticsTest : public FrameworkTest {
 protected:
  HapticsTest() {
    // Booting comes first, so that haptics played during it are not recorded.
    Boot();
    Haptics::Get().Played.Connect([this](const HapticEffect& effect) { played.push_back(effect.kind); });
  }

  std::vector<HapticKind> played;
};

TEST_F(HapticsTest, OnlyAHigherRankGetsThroughTheWindowWhichEndsEvenWhenTimeIsFrozen) {
  Time::SetScale(0);
  VibrationManager::Vibrate();
  // This call ranks no higher than the one before, and HeavyImpact no higher than LightImpact, so
  // both are dropped. A quarter of a second is enough for the window to end.
  VibrationManager::Vibrate();
  VibrationManager::Vibrate(LightImpact);
  VibrationManager::Vibrate(HeavyImpact);
  RunSeconds(0.25);
  VibrationManager::Vibrate(Success);
  EXPECT_THAT(played, ElementsAre(None, LightImpact, Success));
}

TEST_F(HapticsTest, RepeatedHapticsTakeTheirKindsInTurnAndEndWithOneMore) {
  VibrationManager::TriggerVibration({Success, Warning}, 0.5f, false, 5, true);
  // Comes while the repetition runs and is dropped.
  VibrationManager::TransientVibration(1, 1);
  RunSeconds(2);
  EXPECT_THAT(played, ElementsAre(Success, Warning, Success, Warning));
}

TEST_F(HapticsTest, ReleasingEndsTheRepetitionAndFreesTheLock) {
  VibrationManager::TriggerVibration(Warning, 10, 1, false);
  RunFrames();
  VibrationManager::ReleaseVibration();
  // Comes in the same frame as the release, so the lock must be gone at once.
  VibrationManager::Vibrate(Success);
  RunSeconds(3);
  EXPECT_THAT(played, ElementsAre(Warning, Warning, Success));
}

TEST_F(HapticsTest, NothingPlaysWhileVibrationIsOff) {
  GameData::Vibration.Set(false);
  VibrationManager::Vibrate(Success);
  VibrationManager::TriggerVibration(Warning, 1, 5, true);
  RunSeconds(1);
  EXPECT_THAT(played, testing::IsEmpty());
}

}  // namespace
}  // namespace zestivo
