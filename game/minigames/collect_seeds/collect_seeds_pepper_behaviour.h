#pragma once

#include "engine/animation/animator.h"

namespace zestivo::collect_seeds {

class CollectSeedsKnifeController;

/// The pepper that the knife opens. Its animator swings the front half away on "Cutted", and names the moment the
/// inside shows with the event "OnPepperDivided".
class CollectSeedsPepperBehaviour final : public Component {
 public:
  static constexpr const char* kCuttedTrigger = "Cutted";
  static constexpr const char* kDividedEvent = "OnPepperDivided";

  struct Settings {
    Ref<Animator> animator;
    Ref<CollectSeedsKnifeController> knifeController;
  };

  explicit CollectSeedsPepperBehaviour(const Settings& settings);

  void DividePepper() { _animator->SetTrigger(kCuttedTrigger); }
  void OnPepperDivided();

  Signal<> Divided;

 private:
  void OnAnimationEvent(const std::string& key);

  Ref<Animator> _animator;
  Ref<CollectSeedsKnifeController> _knifeController;
};

}  // namespace zestivo::collect_seeds
