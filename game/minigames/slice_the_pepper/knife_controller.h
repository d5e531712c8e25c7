#pragma once

#include "engine/physics/contact_listener.h"
#include "game/minigames/slice_the_pepper/slice_handler.h"

namespace zestivo::slice_the_pepper {

/// Goes down while the player presses and back up on release, and cuts once a stroke. Its node has a trigger collider.
class KnifeController final : public Component, public ContactListener {
 public:
  /// A stroke aims this far below where the knife starts.
  static constexpr float kStroke = 1.45f;
  /// It stops early, and is held, once its local height is down to this.
  static constexpr float kHoldHeight = 0.544f;

  struct Settings {
    Ref<slice_the_pepper::SliceHandler> sliceHandler;
    float speed = 1;
    Ref<Node> transform;  ///< What moves; the controller's own node when left out.
  };

  explicit KnifeController(const Settings& settings)
      : SliceHandler(settings.sliceHandler),
        _speed(settings.speed),
        _initialSpeed(settings.speed),
        _transform(settings.transform) {}

  void OnClick();
  void OnReleased();

  Ref<slice_the_pepper::SliceHandler> SliceHandler;
  Signal<> SliceReleased;
  /// With the vegetable, which is gone after this frame, and the middle of the cut.
  Signal<Vegetable&, Vec3> Cut;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;

  void Descend();
  void Rise();

  float _speed;
  float _initialSpeed;
  Ref<Node> _transform;
  Vec3 _upperBorder;
  Vec3 _lowerBorder;
  bool _onClick = false;
  bool _isSliced = false;  ///< It has cut in this stroke.
};

}  // namespace zestivo::slice_the_pepper
