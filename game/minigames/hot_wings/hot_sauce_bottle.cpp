#include "game/minigames/hot_wings/hot_sauce_bottle.h"

#include "engine/physics/collider.h"
#include "game/minigames/hot_wings/sauce_bowl_ground.h"

namespace zestivo::hot_wings {

void HotSauceBottle::OnStart() {
  _settings.inputManager->OnSelected.Connect(this, &HotSauceBottle::OnSelected);
  _settings.inputManager->OnReleased.Connect(this, &HotSauceBottle::OnRelease);
}

void HotSauceBottle::Dispose() {
  _settings.inputManager->OnSelected.Disconnect(this, &HotSauceBottle::OnSelected);
  _settings.inputManager->OnReleased.Disconnect(this, &HotSauceBottle::OnRelease);
  EmitParticleBy(0);
}

// Several touches within one frame would otherwise leave a trigger waiting, and the bottle out of step with the finger.
void HotSauceBottle::SwapTrigger(const char* unwanted, const char* wanted) {
  _settings.animator->ResetTrigger(unwanted);
  _settings.animator->SetTrigger(wanted);
}

void HotSauceBottle::SetTouching(Collider& other, bool touching) {
  auto* bowl = other.GetNode().Find<SauceBowlGround>();
  if (!bowl) return;
  bowl->TweenSauce(touching);
  _settings.timerBehaviour->Set(touching);
  OverBowlChanged.Raise(touching);
}

}  // namespace zestivo::hot_wings
