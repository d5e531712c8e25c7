/*
 * Turns drags into a shrinking pepper. OnSelected starts the grating motion, OnDrag takes weight
 * off, lowers the pepper and may throw seeds, and OnUpdate stops the motion in a frame without a
 * drag. The weight is kept in the renderer's blend shape and not in a field, so the picture and
 * the progress cannot drift apart. When little weight is left, the class lets go of the input and
 * raises Finish, after which touches are ignored.
 */
#include "game/minigames/pepper_shredder/pepper_shredder_pepper_behaviour.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/framework/haptics/vibration_manager.h"
#include "game/minigames/pepper_shredder/pepper_shredder_minigame_manager.h"

namespace zestivo::pepper_shredder {
namespace {

constexpr std::string_view kSpeed = "Speed";
constexpr std::string_view kGrate = "Grate";
/// Frame times are not exact sixtieths: a drag that falls this short of a whole stroke still counts as one.
constexpr float kStrokeSlack = 1e-3f;

}  // namespace

PepperShredderPepperBehaviour::PepperShredderPepperBehaviour(Settings settings) : _settings(std::move(settings)) {
  // InstantiateSeed picks a template without checking for an empty list, so one is refused here.
  if (_settings.seeds.empty()) throw std::invalid_argument("a grated pepper needs at least one seed to throw off");
}

void PepperShredderPepperBehaviour::Initialize(PepperShredderInputManager& input,
                                               PepperShredderMinigameManager& manager) {
  _seedParent = manager.GetNode();
  _isStraight = true;
  _input = input;
  input.OnDrag.Connect(this, &PepperShredderPepperBehaviour::OnDrag);
  input.OnRelease.Connect(this, &PepperShredderPepperBehaviour::OnReleased);
  input.OnSelected.Connect(this, &PepperShredderPepperBehaviour::OnSelected);
}

void PepperShredderPepperBehaviour::Deactivate() {
  if (!_input) return;
  _input->OnDrag.Disconnect(this, &PepperShredderPepperBehaviour::OnDrag);
  _input->OnRelease.Disconnect(this, &PepperShredderPepperBehaviour::OnReleased);
  _input->OnSelected.Disconnect(this, &PepperShredderPepperBehaviour::OnSelected);
}

float PepperShredderPepperBehaviour::Weight() const { return _settings.skinnedMeshRenderer->BlendWeight(0) * kWhole; }

void PepperShredderPepperBehaviour::SetWeight(float weight) {
  _settings.skinnedMeshRenderer->SetBlendWeight(0, std::clamp(weight, 0.0f, kWhole) / kWhole);
}

bool PepperShredderPepperBehaviour::IsRubbing() const {
  // The reverse motion has a negative speed, so any value but zero counts as rubbing.
  return !_isFinished && _settings.animator->GetFloat(kSpeed) != 0;
}

void PepperShredderPepperBehaviour::OnSelected(const PointerEvent& event) {
  if (_isFinished) return;
  _started = true;
  _settings.animator->SetTrigger(kGrate);
  _lastTouch = {event.position, 0};
  VibrationManager::Vibrate(HapticKind::HeavyImpact);
}

void PepperShredderPepperBehaviour::OnDrag(const PointerEvent& event) {
  if (_isFinished) return;
  const Vec3 touch{event.position, 0};
  // A finger that rests on the grater grates nothing.
  if (touch == _lastTouch) return;
  _isDragging = true;
  _lastTouch = touch;

  // Drags come once a frame, so each one grates for as long as its frame lasted.
  const float strokes = Time::Delta() / kDragInterval;
  const float before = Weight();
  SetWeight(before - _settings.grateSpeed * strokes);
  Vec3 place = _settings.pepperToMoveY->LocalPosition();
  // The height comes from the weight before this drag: at 50 it is -1.895, halfway between 0.31
  // and -4.1.
  place.y = Lerp(_settings.endY, _settings.startY, Clamp01(before / kWhole));
  _settings.pepperToMoveY->SetLocalPosition(place);

  // This tests the weight the drag started from. With a grate speed of 0.3 at 60 frames a second,
  // 327 drags bring 100 down to 1.9 and the next one finishes: about 5.5 seconds of rubbing.
  if (before <= kLastWeight) {
    _started = false;
    Deactivate();
    _settings.animator->SetEnabled(false);
    // Set before Finish is raised, so that listeners already find the pepper finished.
    _isFinished = true;
    Finish.Raise();
  }

  // Each sixtieth of a second of rubbing has the same chance of a seed, whatever the frame rate.
  bool threwSeed = false;
  // At 30 frames a second a drag adds 2 strokes and gets two draws; at 120 it adds 0.5, so every
  // second drag gets one. The remainder carries over to the next drag.
  for (_unspentStrokes += strokes; _unspentStrokes >= 1 - kStrokeSlack; _unspentStrokes -= 1) {
    _randomPicker = Random().Unit();
    // A draw must exceed 0.6, so about four strokes in ten throw a seed.
    if (_randomPicker <= kSeedChance) continue;
    InstantiateSeed();
    threwSeed = true;
  }
  VibrationManager::Vibrate(threwSeed ? HapticKind::RigidImpact : HapticKind::MediumImpact);
}

void PepperShredderPepperBehaviour::OnReleased() {
  if (_isFinished) return;
  _isDragging = false;
  _started = false;
  VibrationManager::Vibrate(HapticKind::MediumImpact);
  _settings.animator->SetFloat(kSpeed, 0);
}

void PepperShredderPepperBehaviour::OnUpdate() {
  if (!_started) return;
  // Reading the flag also clears it, so the motion needs a fresh drag before each update to keep
  // running. It then goes on in the direction that was set last.
  if (!std::exchange(_isDragging, false)) {
    _settings.animator->SetFloat(kSpeed, 0);
  } else if (_isStraight) {
    StraightAnim();
  } else {
    ReverseAnim();
  }
}

void PepperShredderPepperBehaviour::StraightAnim() {
  _isStraight = true;
  _settings.animator->SetFloat(kSpeed, kGratingSpeed);
}

void PepperShredderPepperBehaviour::ReverseAnim() {
  _isStraight = false;
  _settings.animator->SetFloat(kSpeed, -kGratingSpeed);
}

void PepperShredderPepperBehaviour::InstantiateSeed() {
  const zestivo::Template<Node>& seed = _settings.seeds[_randomPicker >= 0.5f || _settings.seeds.size() == 1 ? 0 : 1];
  if (std::ssize(_spawned) >= kMostSeeds) {
    // New seeds go to the end of the list, so the first is the oldest; the check covers one that
    // is already gone.
    if (_spawned.front()) _spawned.front()->Destroy();
    _spawned.erase(_spawned.begin());
  }
  Node& copy = seed.Instantiate(*_seedParent);
  copy.SetPosition(_settings.seedStartPos->Position());
  copy.SetRotation(kNoRotation);
  copy.SetActive(true);
  _spawned.emplace_back(copy);
}

}  // namespace zestivo::pepper_shredder
