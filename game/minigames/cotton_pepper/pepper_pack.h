#pragma once

#include "engine/animation/particle_emitter.h"
#include "engine/animation/tween.h"
#include "game/minigames/cotton_pepper/cotton_pepper_minigame_manager.h"

namespace zestivo::cotton_pepper {

/// The trails of an emitter, whose new strands each take a colour between two.
class TrailModule {
 public:
  TrailModule() = default;
  explicit TrailModule(ParticleEmitter& emitter) : _emitter(emitter) {}

  void SetColorBetween(Color from, Color to) { _emitter->Options.trailColors = Gradient{{0, from}, {1, to}}; }

 private:
  Ref<ParticleEmitter> _emitter;
};

/// The first phase. While the finger is down the pack tips over the machine and pours; after four seconds of pouring
/// in all it is empty, shrinks away and ends the phase.
class PepperPack final : public Component {
 public:
  struct TrailColor {
    Color Min;
    Color Max;
  };

  struct Settings {
    Ref<CottonPepperInputManager> inputManager;
    Ref<Node> pack;  ///< What tips and shrinks. Its rotation when it is made is its rest pose.
    Ref<ParticleEmitter> particle;
    Ref<ParticleEmitter> fireParticle;
    Ref<ParticleEmitter> cottonCarParticle;  ///< The machine's, whose trails redden as the pack empties.
    TrailColor trailColor;
  };

  static constexpr Vec3 kPouringEuler{-86.76f, 0, -179};
  static constexpr float kTipSeconds = 0.1f;
  static constexpr float kPourSeconds = 4;
  static constexpr float kPourRate = 30;
  /// What the machine's trails tend to as the pack empties.
  static constexpr Color kEmptyColor{1, 0, 0};

  explicit PepperPack(const Settings& settings) : _settings(settings) {}

  void OnSelected();
  void OnReleased();
  void EmitParticleBy(float rate) { _settings.particle->Options.rate = rate; }
  void EmitFireParticleBy(float rate) { _settings.fireParticle->Options.rate = rate; }
  void ChangeCottonCarParticle() { _tweenID.Resume(); }
  void Dispose();

  bool IsPouring() const { return _settings.particle->Options.rate > 0; }

  Signal<> OnScenarioFinish;

 private:
  void OnCreate() override;
  void OnStart() override;
  /// When the pack has tipped over.
  void StartPouring();
  void StopPouring();
  void Turn(Vec3 euler, Tween::Callback then = {});

  Settings _settings;
  TrailModule _trailModule;
  Tween _tweenID;  ///< The progress of the pour, which runs only while the pack pours.
  Tween _turn;
  Vec3 _restEuler;
  bool _fingerDown = false;
};

}  // namespace zestivo::cotton_pepper
