/*
 * Fills the blender and moves the bar along two separate paths. A half that enters the trigger
 * brings one step of the mesh's blend weights and sends every half in the shared list into the
 * mouth. The bar and its count move on in HandleFillBar, once for each call. Initialize must come
 * before both, as it turns the number of peppers into the size of their steps.
 */
#include "game/minigames/pepper_ninja/pepper_ninja_blender_behaviour.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/minigames/pepper_ninja/pepper_ninja_level_manager.h"

namespace zestivo::pepper_ninja {

PepperNinjaBlenderBehaviour::PepperNinjaBlenderBehaviour(Settings settings)
    : _skinnedMeshRenderer(settings.skinnedMeshRenderer),
      _imageBar(settings.imageBar),
      _text(settings.text),
      _target(settings.target),
      _cuts(std::move(settings.cuts)),
      _hulls(std::move(settings.hulls)) {}

// With 8 peppers a blender step is 2 * 100 / 8 = 25, so four steps fill shape 0 and four more fill
// shape 1; a bar step is 1 / 8 = 0.125.
void PepperNinjaBlenderBehaviour::Initialize(int totalPeppers, PepperNinjaLevelManager& level) {
  _level = level;
  _text->SetText("0/" + std::to_string(totalPeppers));
  // A level without peppers makes these infinite; they are never used then, and the fills are clamped anyway.
  _fillPercentageBlender = 2 * kFull / static_cast<float>(totalPeppers);
  _fillPercentageBar = 1 / static_cast<float>(totalPeppers);
  _totalBar = totalPeppers;
}

void PepperNinjaBlenderBehaviour::OnTriggerEnter(Collider& other) {
  if (other.GetNode().Layer() != kHullLayer) return;
  for (const Ref<ParticleEmitter>& cut : _cuts) {
    if (cut && !cut->IsPlaying()) cut->Play();
  }
  // The first half to arrive takes the whole list with it, so a later contact stops here and two
  // halves swallowed together make one step.
  if (_hulls->empty()) return;
  HandleFillAmountBlender();
  int count = 0;
  for (const Ref<Node>& hull : *_hulls) {
    if (!hull) continue;
    Swallow(*hull);
    ++count;
  }
  _hulls->clear();
  Swallowed.Raise(count);
}

// The half is out of play at once; the node goes once it has shrunk into the mouth.
void PepperNinjaBlenderBehaviour::Swallow(Node& hull) {
  // Kinematic, so that the physics does not pull against the tween; without colliders, so that it
  // cannot set off the trigger again.
  if (auto* body = hull.Find<RigidBody>()) body->Options.kinematic = true;
  for (Collider* collider : hull.FindAllInTree<Collider>()) collider->SetEnabled(false);
  Tween::Move(hull, _target->Position(), kSwallowSeconds);
  Tween::Scale(hull, 0, kSwallowSeconds).OnComplete([half = Ref(hull)] {
    if (half) half->Destroy();
  });
}

void PepperNinjaBlenderBehaviour::HandleFillAmountBlender() {
  _blendTween.Cancel();
  // Each step is twice the share of one pepper, so the fills are held at full.
  if (_firstFill < kFull) {
    _firstFill = std::min(_firstFill + _fillPercentageBlender, kFull);
    _blendTween = TweenWeight(0, _firstFill);
  } else if (_secondFill < kFull) {
    _secondFill = std::min(_secondFill + _fillPercentageBlender, kFull);
    _blendTween = TweenWeight(1, _secondFill).OnComplete([this] {
      if (_secondFill >= 95) IsFull = true;
    });
  }
}

Tween PepperNinjaBlenderBehaviour::TweenWeight(int shape, float fill) {
  MeshRenderer& mesh = *_skinnedMeshRenderer;
  // Starts from the weight on show, so a step that replaces an unfinished one of the same shape
  // goes on without a jump. A fill of 25 reaches the mesh as 0.25.
  return Tween::Value(*this, mesh.BlendWeight(shape) * kFull, fill, kBlendSeconds,
                      [&mesh, shape](float weight) { mesh.SetBlendWeight(shape, weight / kFull); });
}

void PepperNinjaBlenderBehaviour::HandleFillBar() {
  ++_currentBar;
  _text->SetText(std::to_string(_currentBar) + "/" + std::to_string(_totalBar));
  _barTween.Cancel();
  // The sum is kept apart from the fill on show, so cancelling a tween midway loses no progress.
  _currentFillAmount += _fillPercentageBar;
  Image& bar = *_imageBar;
  _barTween = Tween::Value(*this, bar.FillAmount(), _currentFillAmount, kBarSeconds,
                           [&bar](float fill) { bar.SetFillAmount(fill); });
}

}  // namespace zestivo::pepper_ninja
