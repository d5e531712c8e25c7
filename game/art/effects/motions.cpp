#include "game/art/effects/motions.h"

#include "game/art/effects/resting.h"

namespace zestivo::art {
namespace {

/// Runs one motion of a node's scale and one of its rotation at a time.
class Reactions final : public Component {
 public:
  static Reactions& Of(Node& node) {
    Reactions* found = node.Find<Reactions>();
    return found ? *found : node.Add<Reactions>();
  }

  bool IsPopping() const { return _popping && _scaling.IsActive(); }

  /// `factor` gives the multiple of the rest scale for the tween's progress.
  Tween Scale(float seconds, bool popping, std::function<Vec3(float)> factor) {
    const auto show = [this, factor](float t) { _scale.Show(GetNode(), _scale.Rest(GetNode()) * factor(t)); };
    show(0);
    _popping = popping;
    _scaling.Cancel();
    return _scaling = Tween::Value(*this, 0, 1, seconds, show);
  }

  Tween Turn(float seconds, float degrees, Vec3 axis) {
    _turning.Cancel();
    return _turning = Tween::Value(*this, 0, degrees, seconds, [this, axis](float angle) {
             _rotation.Show(GetNode(), _rotation.Rest(GetNode()) * AngleAxis(angle, axis));
           });
  }

  void Hide() {
    GetNode().SetActive(false);
    _scale.Restore(GetNode());
  }

 private:
  RestingScale _scale;
  RestingRotation _rotation;
  Tween _scaling;
  Tween _turning;
  bool _popping = false;
};

}  // namespace

Tween Squash(Node& node, float amount, float seconds) {
  Reactions& reactions = Reactions::Of(node);
  // Cutting a pop short would leave the node showing for good, so the squash only keeps its time.
  if (reactions.IsPopping()) return Tween::After(node, seconds, {});
  return reactions
      .Scale(seconds, false,
             [amount](float t) {
               const float height = std::max(1 - amount * t, 0.05f);
               return Vec3(1 / std::sqrt(height), height, 1 / std::sqrt(height));
             })
      .Eased(Ease::Punch);
}

Tween PopIn(Node& node, float seconds) {
  if (node.LocalScale() == kZero && !Reactions::Of(node).IsPopping()) node.SetLocalScale(kOne);
  const Tween tween = Reactions::Of(node).Scale(seconds, true, [](float t) { return Vec3(t); }).Eased(Ease::OutBack);
  node.SetActive(true);
  return tween;
}

Tween PopOut(Node& node, float seconds) {
  Reactions& reactions = Reactions::Of(node);
  return reactions.Scale(seconds, true, [](float t) { return Vec3(1 - t); })
      .Eased(Ease::InBack)
      .OnComplete(&reactions, &Reactions::Hide);
}

Tween Wobble(Node& node, float degrees, float seconds, Vec3 axis) {
  return Reactions::Of(node).Turn(seconds, degrees, axis).Eased(Ease::Punch);
}

}  // namespace zestivo::art
