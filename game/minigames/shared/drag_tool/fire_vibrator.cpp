/*
 * Plays a fixed buzz through the platform haptics if the player's setting allows it.
 */
#include "game/minigames/shared/drag_tool/fire_vibrator.h"

#include "engine/platform/haptics.h"
#include "game/framework/progress/game_data_manager.h"

namespace zestivo {
namespace {

struct Segment {
  int milliseconds;
  int amplitude;  ///< 0 to 255
};

constexpr Segment kWobble[] = {{0, 0}, {40, 40}, {40, 0}, {80, 80}};

}  // namespace

void FireVibrator::VibrateAHAP() const {
  if (!GameDataManager::IsVibrateEnabled()) return;
  std::vector<HapticPulse> pulses;
  // The table's units become seconds and a strength from 0 to 1: {80, 80} gives 0.08 and about
  // 0.31.
  for (const Segment& segment : kWobble) pulses.push_back({segment.milliseconds / 1000.0f, segment.amplitude / 255.0f});
  Haptics::PlayPattern(std::move(pulses));
}

}  // namespace zestivo
