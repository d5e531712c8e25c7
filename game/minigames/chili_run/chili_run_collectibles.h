#pragma once

#include "engine/animation/animator.h"

namespace zestivo::chili_run {

enum class CollectibleType { LowAci, ZehirAci, Ayran };

/// Something on the track that the runner takes as it passes: a mild chili, a very hot one, or a cooling yogurt
/// drink. It stays where it is; its "Collected" clip hides it.
class ChiliRunCollectibles final : public Component {
 public:
  struct Settings {
    Ref<Animator> animator;
    CollectibleType type = CollectibleType::LowAci;
  };

  explicit ChiliRunCollectibles(const Settings& settings) : Type(settings.type), _animator(settings.animator) {}

  CollectibleType Collect() {
    _animator->SetTrigger("Collected");
    return Type;
  }

  CollectibleType Type;

 private:
  Ref<Animator> _animator;
};

}  // namespace zestivo::chili_run
