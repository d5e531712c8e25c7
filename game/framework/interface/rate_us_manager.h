#pragma once

#include "engine/scene/component.h"

namespace zestivo {

/// Makes every completed level, from a configured one on, an attempt of `AndroidRateUs`.
class RateUsManager final : public Component {
 public:
  void Initialize();

 private:
  void OnLevelSessionCompleted();
};

}  // namespace zestivo
