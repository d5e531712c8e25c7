#pragma once

#include <optional>

#include "engine/animation/particle_emitter.h"
#include "engine/render/camera.h"
#include "game/framework/utilities/tween_wrapper.h"
#include "game/minigames/collect_peppers/collect_leaves_base_magnet.h"
#include "game/minigames/collect_peppers/collect_leaves_input_manager.h"

namespace zestivo::collect_peppers {

/// Drives the broom's body after the finger, keeping the offset that the two had at the press.
class CollectLeavesBroomMover final : public Component {
 public:
  struct Settings {
    Ref<RigidBody> rigidbody;
    Ref<Camera> camera;
    Ref<CollectLeavesInputManager> input;
    Ref<ParticleEmitter> particleSystem1;
    Ref<ParticleEmitter> particleSystem2;
    Ref<ParticleEmitter> particleSystem3;  ///< Only while the broom's magnet holds a pepper.
    Ref<CollectLeavesBaseMagnet> baseMagnet;
    float rotationDampening = -1;  ///< Below 0 it turns at once.
  };

  /// The height of the plane that the finger moves on.
  static constexpr float kPlaneHeight = -10;
  /// From here on the broom is not driven any further along z.
  static constexpr float kFarthestZ = 5;
  static constexpr float kDampening = 10;

  static float GetDampenFactor(float dampening, float deltaTime);

  explicit CollectLeavesBroomMover(const Settings& settings) : _settings(settings) {}

  /// Starts following the finger.
  void Initialize();
  void Dispose();
  void PlayHairParticle(bool play) { _playHairParticle = play; }

  Signal<> Grabbed;

 private:
  void OnObjectSelected(const PointerEvent& event);
  void OnObjectDragged(const PointerEvent& event);
  void OnObjectReleased() { _posDifference.reset(); }
  void VibrateNowAndThen();
  void Move(Vec2 screenPosition);
  void Drive(Vec3 way);
  void Turn(Vec3 way);

  Settings _settings;
  bool _playHairParticle = false;
  bool _vibrating = false;
  std::optional<Vec3> _posDifference;  ///< From the broom to the finger, during a gesture.
  TweenWrapper _vibrateWaitTween;
};

}  // namespace zestivo::collect_peppers
