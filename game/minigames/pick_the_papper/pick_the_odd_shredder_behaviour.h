#pragma once

#include <functional>

#include "engine/animation/animator.h"
#include "engine/physics/contact_listener.h"
#include "engine/ui/text_3d.h"
#include "game/minigames/pick_the_papper/pick_the_odd_object.h"
#include "game/minigames/pick_the_papper/pickable_object.h"

namespace zestivo::pick_the_papper {

/// The head's trigger: swallows and counts the peppers that fly in, and is disgusted by everything else.
class PickTheOddShredderBehaviour final : public Component, public ContactListener {
 public:
  static constexpr int kGoal = 10;
  static constexpr const char* kShred = "Shred";
  static constexpr const char* kDisgust = "Disgust";

  /// Makes an effect under the head.
  using Effect = std::function<void(Node& head)>;

  struct Settings {
    Ref<Node> juice;  ///< Its local y shows the fill: 1 at the goal.
    Ref<Animator> animator;
    Ref<Node> animationStartPoint;
    Ref<Node> animationEndPoint;
    Effect particle1;
    Effect particle2;
  };

  explicit PickTheOddShredderBehaviour(Settings settings);

  static std::string CounterText(int count);

  void StartShredding() { _animator->SetTrigger(kShred); }
  void OnPickableObjectShredding(PickableObject& pepper);
  void OnDisgustingObjectShredding(PickTheOddObject& item);

  Node& AnimationStartPoint() const { return *_animationStartPoint; }
  Node& AnimationEndPoint() const { return *_animationEndPoint; }

  Ref<Node> Juice;
  Ref<Text3D> NumberOfRottens;
  Effect Particle1;
  Effect Particle2;

  Signal<int> Counted;

 private:
  void OnTriggerEnter(Collider& other) override;
  void Swallow(Node& pepper);
  void Count(Node& pepper);

  Ref<Animator> _animator;
  Ref<Node> _animationStartPoint;
  Ref<Node> _animationEndPoint;
  int _numberOfRottens = 0;
};

}  // namespace zestivo::pick_the_papper
