#pragma once

#include "engine/physics/contact_listener.h"
#include "game/minigames/pepper_ninja/pepper_ninja_blender_behaviour.h"
#include "game/minigames/pepper_ninja/pepper_ninja_input_manager.h"

namespace zestivo::pepper_ninja {

class PepperNinjaLevelManager;

/// The blade holder, which the finger drags about and whose trigger cuts what it strokes through. The slicer's node is
/// the blade, which spins as it goes.
class PepperNinjaCutterController final : public Component, public ContactListener {
 public:
  /// How far the blade must travel between two cuts.
  static constexpr float kStrokeLength = 0.03f;

  struct Settings {
    Ref<PepperNinjaInputManager> pepperNinjaInputManager;
    Ref<PepperNinjaSliceHandler> pepperNinjaSliceHandler;
    Ref<PepperNinjaBlenderBehaviour> blenderBehaviour;
    float smooth = 1;
    float stepSize = 0.1f;  ///< Local units for each unit of the screen that the finger moves.
    Material red, green, purple, yellow;
    Ref<Node> shiningBlade;
    float maxY = 0, maxX = 0, minY = 0, minX = 0;
  };

  explicit PepperNinjaCutterController(Settings settings);

  void Initialize();
  void Deactivate();
  void Touch(Vec3 position);
  void Drag(Vec3 delta);
  void Release();
  /// Chooses the cut faces for a sliceable tag.
  bool CompareObjTag(const std::string& tag);

  bool IsDragging = false;
  Ref<PepperNinjaLevelManager> LevelManager;
  float MaxY, MaxX, MinY, MinX;

  /// Whenever a stroke has cut a whole pepper.
  Signal<> Cut;

 private:
  void OnTriggerEnter(Collider& other) override;

  Settings _settings;
  Vec3 _targetMovementPosition{0};
  Vec3 _lastTouch{0};
  float posY = 0;
  bool _continuousPlaying = false;
};

}  // namespace zestivo::pepper_ninja
