#pragma once

#include "engine/animation/particle_emitter.h"
#include "engine/animation/tween.h"
#include "engine/physics/contact_listener.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/minigames/shared/pepper_ninja_slice_handler.h"

namespace zestivo::pepper_ninja {

class PepperNinjaLevelManager;

/// Swallows the halves that fall into it and fills up, and keeps the bar and the count of peppers that have left play.
/// Its node has a trigger collider. Fills are percentages, as the two blend shapes of the mesh take them.
class PepperNinjaBlenderBehaviour final : public Component, public ContactListener {
 public:
  static constexpr float kFull = 100;
  static constexpr float kBlendSeconds = 0.15f;
  static constexpr float kBarSeconds = 0.1f;
  static constexpr float kSwallowSeconds = 0.1f;

  struct Settings {
    Ref<MeshRenderer> skinnedMeshRenderer;  ///< With blend shapes 0 and 1.
    Ref<Image> imageBar;
    Ref<Label> text;
    Ref<Node> target;  ///< The mouth.
    std::vector<Ref<ParticleEmitter>> cuts;
    /// Shared with the slicer, which adds every half it makes.
    std::shared_ptr<PepperNinjaSliceHandler::Hulls> hulls = std::make_shared<PepperNinjaSliceHandler::Hulls>();
  };

  explicit PepperNinjaBlenderBehaviour(Settings settings);

  void Initialize(int totalPeppers, PepperNinjaLevelManager& level);
  void HandleFillAmountBlender();
  void HandleFillBar();

  float FirstFill() const { return _firstFill; }
  float SecondFill() const { return _secondFill; }
  /// Every half made and not yet swallowed.
  const PepperNinjaSliceHandler::Hulls& Hulls() const { return *_hulls; }

  bool IsFull = false;
  /// With the number of halves, as they start into the mouth.
  Signal<int> Swallowed;

 private:
  void OnTriggerEnter(Collider& other) override;
  void Swallow(Node& hull);
  Tween TweenWeight(int shape, float fill);

  Ref<MeshRenderer> _skinnedMeshRenderer;
  Ref<Image> _imageBar;
  Ref<Label> _text;
  Ref<Node> _target;
  std::vector<Ref<ParticleEmitter>> _cuts;
  std::shared_ptr<PepperNinjaSliceHandler::Hulls> _hulls;
  float _firstFill = 0;
  float _secondFill = 0;
  float _fillPercentageBlender = 0;
  float _fillPercentageBar = 0;
  float _currentFillAmount = 0;
  Tween _blendTween;
  Tween _barTween;
  int _currentBar = 0;
  int _totalBar = 0;
  Ref<PepperNinjaLevelManager> _level;
};

}  // namespace zestivo::pepper_ninja
