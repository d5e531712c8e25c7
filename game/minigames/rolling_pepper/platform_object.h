#pragma once

#include "engine/scene/node.h"

namespace zestivo::rolling_pepper {

/// Something that rides the platform: a pepper, which the character eats, or a bad item, which it spits out.
class PlatformObject final : public Component {
 public:
  struct Settings {
    bool positiveConsumable = true;
  };

  explicit PlatformObject(Settings settings) : _positiveConsumable(settings.positiveConsumable) {}

  bool PositiveConsumable() const { return _positiveConsumable; }

 private:
  bool _positiveConsumable;
};

}  // namespace zestivo::rolling_pepper
