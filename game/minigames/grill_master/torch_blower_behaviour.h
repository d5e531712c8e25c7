#pragma once

#include "engine/animation/particle_emitter.h"
#include "engine/animation/tween.h"
#include "engine/physics/contact_listener.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painting/sphere_painter.h"
#include "game/minigames/shared/drag_tool/change_counter_behaviour.h"
#include "game/minigames/shared/drag_tool/drag_tool_input.h"

namespace zestivo::grill_master {

using GrillMasterInputManager = DragToolInput;

/// The heat of the torch. While its flame touches the food, which is tagged "Finish", the food runs red; after five
/// seconds of that in all it is done, and the painter chars it from then on. Sits on the node of the torch's collider.
class TorchBlowerBehaviour final : public Component, public ContactListener {
 public:
  static constexpr std::string_view kFoodTag = "Finish";
  static constexpr float kGrillSeconds = 5;
  static constexpr Color kDone{1, 0, 0};
  static constexpr Color kChar{0, 0, 0};

  struct Settings {
    Ref<MeshRenderer> renderer;  ///< The food's. Its first material is tinted.
    Ref<SpherePainter> painter;
    Ref<Collider> collider;  ///< On this node; it touches only while the finger is down.
    Ref<ChangeCounterBehaviour> changeCounter;
    std::vector<Ref<ParticleEmitter>> fireSmokes;
    Ref<ParticleEmitter> torch;  ///< The flame.
    Ref<GrillMasterInputManager> inputManager;
  };

  explicit TorchBlowerBehaviour(Settings settings) : _settings(std::move(settings)) {}

  void OnSelected();
  void OnReleased();
  void StartGrill();
  void StopGrill();
  void ControlFireSmoke(bool on);
  /// Stops listening to the finger.
  void Dispose();

  bool IsGrillFinished() const { return _grillFinished; }
  /// Whether the food is heating at this moment.
  bool IsGrilling() const { return _isGrilling; }
  /// How far the food has come towards done, from 0 to 1, as its colour shows.
  float Doneness() const;

  /// When the food is done.
  Signal<> GrillFinished;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnGrillTweenComplete();

  Settings _settings;
  Color _materialColor = kWhite;
  Tween _grillTween;
  bool _isGrilling = false;
  bool _grillFinished = false;
};

}  // namespace zestivo::grill_master
