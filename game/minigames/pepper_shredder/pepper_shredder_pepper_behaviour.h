#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "game/minigames/pepper_shredder/pepper_shredder_input_manager.h"

namespace zestivo::pepper_shredder {

class PepperShredderMinigameManager;

/// The pepper on the grater. Every drag of the finger rubs some of it away: it shrinks, sinks towards the blade and
/// throws off seeds, and the grating motion runs only in the frames that follow a drag.
class PepperShredderPepperBehaviour final : public Component {
 public:
  /// The weight of a whole pepper.
  static constexpr float kWhole = 100;
  /// A drag grates for the time since the frame before, at `grateSpeed` for each of these.
  static constexpr float kDragInterval = 1.0f / 60;
  /// A drag that starts from this little weight, or less, finishes the pepper.
  static constexpr float kLastWeight = 2;
  static constexpr float kSeedChance = 0.6f;
  /// Seeds that lie about at once; a new one takes the place of the oldest.
  static constexpr int kMostSeeds = 40;
  static constexpr float kGratingSpeed = 1.2f;

  struct Settings {
    Ref<MeshRenderer> skinnedMeshRenderer;       ///< Blend shape 0 is what is left of the pepper.
    std::vector<zestivo::Template<Node>> seeds;  ///< Must not be empty.
    float grateSpeed = 5;                        ///< Weight removed by each drag at 60 frames a second.
    float startY = 0.31f;
    float endY = -4.1f;
    Ref<Node> pepperToMoveY;
    Ref<Node> seedStartPos;
    Ref<Animator> animator;  ///< With the float "Speed" and the trigger "Grate".
  };

  explicit PepperShredderPepperBehaviour(Settings settings);

  void Initialize(PepperShredderInputManager& input, PepperShredderMinigameManager& manager);
  void OnSelected(const PointerEvent& event);
  void OnDrag(const PointerEvent& event);
  void OnReleased();
  void StraightAnim();
  void ReverseAnim();
  void Deactivate();
  void InstantiateSeed();

  /// From `kWhole` down to 0.
  float Weight() const;
  bool IsFinished() const { return _isFinished; }
  bool IsGrating() const { return _started; }
  /// The grating motion runs in this frame.
  bool IsRubbing() const;
  const std::vector<Ref<Node>>& Seeds() const { return _spawned; }

  Signal<> Finish;

 private:
  void OnUpdate() override;
  void SetWeight(float weight);
  void GrateOnce();

  Settings _settings;
  Ref<Node> _seedParent;
  Ref<PepperShredderInputManager> _input;
  std::vector<Ref<Node>> _spawned;
  bool _isFinished = false;
  bool _isStraight = true;
  bool _isDragging = false;
  bool _started = false;
  float _randomPicker = 0;
  /// Sixtieths of a second of rubbing not yet given a chance to throw a seed.
  float _unspentStrokes = 0;
  Vec3 _lastTouch = kZero;
};

}  // namespace zestivo::pepper_shredder
