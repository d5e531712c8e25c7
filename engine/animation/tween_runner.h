#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/current.h"

namespace zestivo {

/// What a `Tween` handle points to.
struct TweenState final : Object {
  explicit TweenState(TweenOwner tweenOwner) : owner(tweenOwner) {}

  bool IsActive() const { return !ended && owner.object; }
  void Advance();
  void End(bool complete);

  TweenOwner owner;
  std::function<Tween::Setter<float>()> begin;
  Tween::Setter<float> apply;
  std::vector<Tween::Callback> onStart;
  std::vector<Tween::Callback> onComplete;
  Ease ease = Ease::Linear;
  std::optional<Curve> curve;
  Timeline timeline = Timeline::Game;
  double delay = 0;
  double duration = 0;
  double elapsed = 0;
  int waysLeft = 1;
  bool pingPong = false;
  bool returning = false;
  bool completeOnEachRepeat = false;
  bool adopted = false;
  bool started = false;
  bool paused = false;
  bool ended = false;

 private:
  void Show(float share);
  void FinishWay();
};

/// Keeps the tweens and advances them in the order they were made.
class TweenRunner : public Current<TweenRunner> {
 public:
  TweenState& Add(TweenOwner owner) { return *_tweens.emplace_back(std::make_unique<TweenState>(owner)); }
  /// Tweens made from a callback begin on the next frame.
  void Update();

  /// Visits the active tweens of a node that exist now.
  template <class Visit>
  void ForEachOf(const Node& node, Visit&& visit) {
    for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
      if (_tweens[i]->owner.node.Id() == node.Id() && _tweens[i]->IsActive()) visit(*_tweens[i]);
    }
  }

  Ref<Node> Adopter;

 private:
  std::vector<std::unique_ptr<TweenState>> _tweens;
};

}  // namespace zestivo
