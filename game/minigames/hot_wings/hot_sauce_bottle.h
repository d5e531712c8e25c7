#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/particle_emitter.h"
#include "engine/physics/contact_listener.h"
#include "game/minigames/hot_wings/timer_behaviour.h"
#include "game/minigames/shared/drag_tool/drag_tool_input.h"

namespace zestivo::hot_wings {

using HotWingsInputManager = DragToolInput;

/// Tips while the finger is down. While its collider touches the bowl's, finger or no finger, the sauce rises and the
/// countdown runs.
class HotSauceBottle final : public Component, public ContactListener {
 public:
  struct Settings {
    Ref<TimerBehaviour> timerBehaviour;
    Ref<ParticleEmitter> hotSauceParticle;
    Ref<HotWingsInputManager> inputManager;
    Ref<Animator> animator;
  };

  explicit HotSauceBottle(const Settings& settings) : _settings(settings) {}

  /// For the bottle's animations to call.
  void EmitParticleBy(int rate) { _settings.hotSauceParticle->Options.rate = static_cast<float>(rate); }
  void Dispose();

  Signal<bool> OverBowlChanged;

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override { SetTouching(other, true); }
  void OnTriggerExit(Collider& other) override { SetTouching(other, false); }

  void OnSelected() { SwapTrigger("Reverse", "Rotate"); }
  void OnRelease() { SwapTrigger("Rotate", "Reverse"); }
  void SwapTrigger(const char* unwanted, const char* wanted);
  void SetTouching(Collider& other, bool touching);

  Settings _settings;
};

}  // namespace zestivo::hot_wings
