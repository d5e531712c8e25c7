#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/component.h"

namespace zestivo::peppermeter {

/// On the node of the eater's trigger: what touches it while it is dragged is eaten.
class PeppermeterEaterBehaviour final : public Component {
 public:
  static constexpr std::string_view kEat = "Eat";
  static constexpr std::string_view kAngry = "Angry";
  static constexpr std::string_view kFinish = "Finish";

  struct Settings {
    Ref<Node> target;  ///< The mouth.
    Ref<Animator> animator;
  };

  explicit PeppermeterEaterBehaviour(const Settings& settings) : Target(settings.target), Animator(settings.animator) {}

  void PlayEatAnim(bool isPepper) { Animator->SetTrigger(isPepper ? kEat : kAngry); }
  void PlayFinishAnim() { Animator->SetTrigger(kFinish); }

  Ref<Node> Target;
  Ref<zestivo::Animator> Animator;
};

}  // namespace zestivo::peppermeter
