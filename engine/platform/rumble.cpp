/*
 * Queues the pulses of an effect and drives the motors for the one at the front. The haptics
 * signals start, adjust or stop it, and Update has to be called regularly, since it alone moves on
 * to the next pulse.
 */
#include "engine/platform/rumble.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/time.h"

namespace zestivo {
namespace {

/// It stays open until it is unplugged or the game ends.
SDL_GameController* FirstGamePad() {
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    if (!SDL_IsGameController(index)) continue;
    // SDL counts each opening of a pad, so one that is already open is reused.
    SDL_GameController* open = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    return open ? open : SDL_GameControllerOpen(index);
  }
  return nullptr;
}

// A share of 0.5 gives 32767; shares above 1 are capped so that the conversion cannot overflow.
Uint16 MotorSpeed(float share) { return share > 0 ? static_cast<Uint16>(std::min(share, 1.0f) * UINT16_MAX) : 0; }

// The heavy motor is the dull one. Both stop by themselves, so a stalled game does not buzz on.
void DriveMotors(const HapticPulse& pulse) {
  SDL_GameController* pad = FirstGamePad();
  if (!pad) return;
  // Sharpness divides the intensity: 0.8 with a sharpness of 0.25 gives 0.6 to the heavy motor and
  // 0.2 to the light one.
  SDL_GameControllerRumble(pad, MotorSpeed(pulse.intensity * (1 - pulse.sharpness)),
                           MotorSpeed(pulse.intensity * pulse.sharpness),
                           static_cast<Uint32>(std::max(1.0f, pulse.seconds * 1000)));
}

}  // namespace

Rumble::Rumble(Haptics& haptics) {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
  haptics.Played.Connect(this, &Rumble::Play);
  haptics.Adjusted.Connect(this, &Rumble::Adjust);
  haptics.Stopped.Connect(this, &Rumble::Stop);
}

Rumble::~Rumble() {
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Rumble::Update() {
  if (_pulses.empty() || Time::RealNow() < _pulseEnd) return;
  _pulses.pop_front();
  StartFirstPulse();
}

void Rumble::Play(const HapticEffect& effect) {
  _pulses.assign(effect.pulses.begin(), effect.pulses.end());
  StartFirstPulse();
}

void Rumble::Adjust(float intensity, float sharpness) {
  // Changes only the rest of the current pulse; its end stays, and the next pulse plays with its
  // own strength.
  if (!_pulses.empty()) DriveMotors({static_cast<float>(_pulseEnd - Time::RealNow()), intensity, sharpness});
}

void Rumble::Stop() {
  _pulses.clear();
  DriveMotors({});
}

void Rumble::StartFirstPulse() {
  if (_pulses.empty()) return;
  // Counted from now, so after a late Update the next pulse still gets its full length.
  _pulseEnd = Time::RealNow() + _pulses.front().seconds;
  DriveMotors(_pulses.front());
}

}  // namespace zestivo
