#include "game/minigames/throw_halo/slingshot_script.h"

#include "game/minigames/throw_halo/throw_halo_controller.h"

namespace zestivo::throw_halo {

void SlingshotScript::PlayPullAnim() {
  Node& pepper = ThrowHaloController::Instance->WaitingPepper();
  pepper.SetParent(GetNode());
  _animator->SetTrigger("Pulling");
  CancelTweens();
  // In the sling's own space, because the player turns it while the pepper is on its way.
  _moveTween = Tween::MoveLocal(pepper, _pepperTransform->LocalPosition(), kLoadSeconds);
  _rotateTween = Tween::RotateLocal(pepper, _pepperTransform->LocalEuler(), kLoadSeconds);
  Pulled.Raise();
}

void SlingshotScript::PlayReleaseAnim() {
  _animator->SetTrigger("Release");
  CancelTweens();
  Released.Raise();
}

void SlingshotScript::CancelTweens() {
  _moveTween.Cancel();
  _rotateTween.Cancel();
}

}  // namespace zestivo::throw_halo
