#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"

namespace zestivo::slice_the_pepper {

/// The eater's trigger at the end of the belt. It eats halves, refuses whole vegetables and counts the arrivals.
class EatPoint final : public Component, public ContactListener {
 public:
  static constexpr int kArrivalsToFinish = 3;

  struct Settings {
    Ref<Animator> animator;  ///< With the triggers "Eat" and "Angry".
  };

  explicit EatPoint(const Settings& settings) : _animator(settings.animator) {}

  /// Vegetables and riding halves; kicked halves do not count.
  int Arrivals() const { return _finishRootAte; }

  Signal<Node&> Arrived;         ///< A vegetable or a riding half has been counted.
  Signal<Node&, float> Reached;  ///< A half of either kind will be eaten in that many seconds.
  Signal<Node&> Ate;             ///< The half is gone after this frame.
  Signal<Node&> Refused;         ///< The whole vegetable stays where it is.

 private:
  void OnTriggerEnter(Collider& other) override;

  void Receive(Node& arrival);
  void EatAfter(float seconds, Node& half);

  Ref<Animator> _animator;
  int _finishRootAte = 0;
};

}  // namespace zestivo::slice_the_pepper
