#pragma once

#include "engine/animation/particle_emitter.h"
#include "engine/physics/contact_listener.h"

namespace zestivo::microscope_search {

/// The syringe's business end, on the node of its trigger: while it is in a sick cell it presses the plunger and
/// the flame glows.
class InjectorBehaviour final : public Component, public ContactListener {
 public:
  static constexpr float kPressedIn = -1.5f;
  static constexpr float kPulledOut = -2.3f;
  static constexpr float kFireRate = 30;

  struct Settings {
    Ref<Node> injectHead;  ///< The plunger, which slides along its parent's z.
    Ref<ParticleEmitter> fireParticle;
  };

  explicit InjectorBehaviour(const Settings& settings)
      : _injectHead(settings.injectHead), _fireParticle(settings.fireParticle) {}

  void EmitFireParticle(float rate) { _fireParticle->Options.rate = rate; }

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Ref<Node> _injectHead;
  Ref<ParticleEmitter> _fireParticle;
};

}  // namespace zestivo::microscope_search
