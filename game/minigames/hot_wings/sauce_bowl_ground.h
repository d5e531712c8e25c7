#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/node.h"

namespace zestivo::hot_wings {

/// Marks the bowl's trigger, and fills the bowl with sauce while it is told to.
class SauceBowlGround final : public Component {
 public:
  static constexpr Vec3 kFullScale{0.0095f, 0.000225f, 0.0095f};
  static constexpr float kFillSeconds = 7;

  explicit SauceBowlGround(Node& sauce) : Sauce(sauce) {}

  void TweenSauce(bool resume) { resume ? _sauceTween.Resume() : _sauceTween.Pause(); }

  Ref<Node> Sauce;

 private:
  void OnStart() override { _sauceTween = Tween::Scale(*Sauce, kFullScale, kFillSeconds).Pause(); }

  Tween _sauceTween;
};

}  // namespace zestivo::hot_wings
