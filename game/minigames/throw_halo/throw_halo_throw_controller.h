#pragma once

#include "engine/input/pointer_event.h"
#include "game/minigames/shared/parabola/parabola_controller.h"
#include "game/minigames/throw_halo/gameplay_controller.h"
#include "game/minigames/throw_halo/slingshot_script.h"

namespace zestivo::throw_halo {

/// Turns a drag into the middle and the end of the path, and a release into a throw.
class ThrowHaloThrowController final : public Component {
 public:
  struct Settings {
    Ref<ParabolaController> parabolaController;
    Ref<GameplayController> gamePlay;
    Ref<SlingshotScript> slingshot;
    Ref<Node> midPoint;
    Ref<Node> endPoint;
    Ref<Node> point2Start;  ///< Where the middle rests.
    Ref<Node> point3Start;  ///< Where the end rests.
    /// Positive throws the way the finger goes; negative the opposite way, as a sling does.
    float touchPositionMultiplier = 0;
  };

  explicit ThrowHaloThrowController(Settings settings) : _settings(settings) {}

  void OnPointerDown(const PointerEvent& event);
  void OnDrag(const PointerEvent& event);
  void OnPointerUp(const PointerEvent& event);
  void PointControl(float x, float y);
  void VerticalControl(float y);
  void SetPointsToStartPosition();

  float VerticalThrowPower = -9;
  float HorizontalThrowPower = -5;
  float PointEndMinZ = 5;
  float PointEndMaxZ = 17;
  float PointEndMinX = -5;
  float PointEndMaxX = 5;
  float PointEndY = -1;
  float PointMidMinY = 0.5f;
  float PointMidMaxY = 3.5f;

  /// While a press is aimed: how far to the side and how far ahead, the latter even short of the shortest throw.
  Signal<Vec2> Aimed;

 private:
  Settings _settings;
  Vec2 _touchPositionStart{0};
  float _verticalInput = 0;
  float _pointEndZ = 0;
  float _pointMidY = 0;
  bool _isControlStart = false;
};

}  // namespace zestivo::throw_halo
