/*
 * Turns haptic requests into lists of pulses and raises them on the current instance's signal,
 * which leaves playing them to the listeners.
 */
#include "engine/platform/haptics.h"

namespace zestivo {
namespace {

constexpr HapticPulse kBuzz{0.2f, 0.7f, 0.4f};
constexpr HapticPulse kLight{0.03f, 0.35f, 0.6f};
constexpr HapticPulse kMedium{0.05f, 0.6f, 0.5f};
constexpr HapticPulse kHeavy{0.08f, 1, 0.3f};
// Only the seconds are given, so the intensity stays at its default of 0.
constexpr HapticPulse kPause{0.06f};
constexpr float kTransientSeconds = 0.05f;

std::vector<HapticPulse> PulsesOf(HapticKind kind) {
  switch (kind) {
    case HapticKind::Selection:
      return {{0.02f, 0.25f, 1}};
    case HapticKind::Success:
      // Lasts 0.03 + 0.06 + 0.08 = 0.17 seconds.
      return {kLight, kPause, kHeavy};
    case HapticKind::Warning:
      return {kHeavy, kPause, kMedium};
    case HapticKind::Failure:
      return {kMedium, kPause, kMedium, kPause, kHeavy, kPause, kLight};
    case HapticKind::LightImpact:
      return {kLight};
    case HapticKind::MediumImpact:
      return {kMedium};
    case HapticKind::HeavyImpact:
      return {kHeavy};
    case HapticKind::RigidImpact:
      return {{0.03f, 0.9f, 1}};
    case HapticKind::SoftImpact:
      return {{0.09f, 0.4f, 0}};
    case HapticKind::None:
      break;
  }
  return {};
}

}  // namespace

void Haptics::Vibrate() { PlayPattern({kBuzz}); }

void Haptics::Play(HapticKind kind) {
  // The kind travels with the pulses, so a listener can tell this effect from a plain pattern,
  // whose kind stays None.
  if (kind != HapticKind::None) Get().Played.Raise({PulsesOf(kind), kind});
}

void Haptics::PlayTransient(float intensity, float sharpness) {
  PlayPattern({{kTransientSeconds, intensity, sharpness}});
}

}  // namespace zestivo
