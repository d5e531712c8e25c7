/*
 * Runs the pour as a pausable colour tween that doubles as the measure of what is left in the
 * pack. A press tips the pack and then starts the particles and the tween; a release stops both
 * and tips it back. The tween's completion disposes of the pack.
 */
#include "game/minigames/cotton_pepper/pepper_pack.h"

namespace zestivo::cotton_pepper {

void PepperPack::OnCreate() {
  _restEuler = _settings.pack->LocalEuler();
  _trailModule = TrailModule(*_settings.cottonCarParticle);
  const Color min = _settings.trailColor.Min;
  // Created paused and resumed only by pouring, so separate holds add up: 1.5 seconds and then 2.5
  // empty the pack.
  _tweenID = Tween::Value(*this, _settings.trailColor.Max, kEmptyColor, kPourSeconds,
                          [this, min](Color reached) { _trailModule.SetColorBetween(min, reached); })
                 .OnComplete(this, &PepperPack::Dispose)
                 .Pause();
}

void PepperPack::OnStart() {
  _settings.inputManager->OnSelected.Connect(this, &PepperPack::OnSelected);
  _settings.inputManager->OnReleased.Connect(this, &PepperPack::OnReleased);
}

// A press or a release takes over from whatever turn is under way, so that a quick tap neither pours with the finger
// up nor leaves the pack off its rest pose.
void PepperPack::OnSelected() {
  _fingerDown = true;
  Turn(kPouringEuler, [this] { StartPouring(); });
}

void PepperPack::OnReleased() {
  _fingerDown = false;
  StopPouring();
  Turn(_restEuler);
}

void PepperPack::StartPouring() {
  if (!_fingerDown) return;
  EmitParticleBy(kPourRate);
  EmitFireParticleBy(kPourRate);
  ChangeCottonCarParticle();
}

void PepperPack::StopPouring() {
  EmitParticleBy(0);
  EmitFireParticleBy(0);
  _tweenID.Pause();
}

void PepperPack::Turn(Vec3 euler, Tween::Callback then) {
  _turn.Cancel();
  _turn = Tween::RotateLocal(*_settings.pack, euler, kTipSeconds).OnComplete(std::move(then));
}

void PepperPack::Dispose() {
  StopPouring();
  // With the input detached, lifting the finger now no longer turns the pack while it shrinks.
  _settings.inputManager->OnSelected.Disconnect(this, &PepperPack::OnSelected);
  _settings.inputManager->OnReleased.Disconnect(this, &PepperPack::OnReleased);
  Node& pack = *_settings.pack;
  Tween::Scale(pack, 0, 0.5f).Eased(Ease::InBack).OnComplete([this, &pack] {
    pack.SetActive(false);
    // Raised only after the shrink, once the pack is inactive, so the next phase starts half a
    // second after the pour ends.
    OnScenarioFinish.Raise();
  });
}

}  // namespace zestivo::cotton_pepper
