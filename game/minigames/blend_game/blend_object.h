#pragma once

#include "engine/animation/tween.h"
#include "engine/core/signal.h"
#include "engine/render/mesh_renderer.h"

namespace zestivo::blend_game {

/// One food to blend. Its mesh's first blend shape is how much of it remains, from 100 for whole down to 0; its
/// `ColliderPart`s cut it down in steps.
class BlendObject final : public Component {
 public:
  /// The game speaks of percents; a renderer's weights go from 0 to 1.
  static constexpr float kWeightScale = 100;

  struct Settings {
    Ref<MeshRenderer> skinnedMeshRenderer;
    int objectId = 0;                    ///< Which of the level's liquids and effects it makes.
    float liquidTargetBlendValue = 100;  ///< The liquid's weight once this food is used up.
    float blendPieceTime = 0.2f;
  };

  explicit BlendObject(Settings settings)
      : _skinnedMeshRenderer(settings.skinnedMeshRenderer),
        _objectId(settings.objectId),
        _liquidTargetBlendValue(settings.liquidTargetBlendValue),
        _blendPieceTime(settings.blendPieceTime) {}

  /// Shrinks the food to `percent` of itself and fills its liquid to match; below 1.1 the food is finished.
  void Blend(float percent);
  void BlendOwn();
  void BlendLiquid();

  float BlendPieceTime() const { return _blendPieceTime; }
  int ObjectId() const { return _objectId; }
  /// As shown now, from 100 down to 0.
  float RemainingAmount() const { return _skinnedMeshRenderer->BlendWeight(0) * kWeightScale; }

  /// With the percent, after the food's own rules have run: for the juice and the sounds.
  Signal<float> Blended;

 private:
  Ref<MeshRenderer> _skinnedMeshRenderer;
  int _objectId;
  float _liquidTargetBlendValue;
  float _blendPieceTime;
  Ref<MeshRenderer> _liquidMeshRenderer;
  float _targetBlendValue = 100;
  Tween _blendTween;
  Tween _liquidTween;
};

}  // namespace zestivo::blend_game
