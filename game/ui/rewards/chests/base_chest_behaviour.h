#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace zestivo {

class BaseChestBehaviour : public Component {
 public:
  /// The money, whether the chest was a rewarded one, and whether the money is primary.
  static inline Signal<int, bool, bool> ChestOpened;
};

}  // namespace zestivo
