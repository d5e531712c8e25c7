#pragma once

#include "engine/core/signal.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace zestivo::pepper_shoot {

/// The count of ducks down, as "hit/goal" and as a bar that glides to its share.
class DuckShootUIHandler final : public Component {
 public:
  static constexpr float kFillSeconds = 0.5f;

  struct Settings {
    Ref<Image> filledImage;
    Ref<Label> duckLeftText;
  };

  explicit DuckShootUIHandler(const Settings& settings) : _settings(settings) {}

  void Initialize(int max);
  void ADuckHit(int current);

  Signal<> Counted;

 private:
  void ShowText();

  Settings _settings;
  float _currentHitDuck = 0;
  float _levelMaxDuckNumber = 1;
  RoutineId _filling{};
};

}  // namespace zestivo::pepper_shoot
