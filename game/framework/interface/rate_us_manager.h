#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace zestivo {

/// Makes every completed level, from a configured one on, an attempt of `AndroidRateUs`. An attempt that is due asks
/// once the next level's first screen has been read: when its description has gone and no finger is down, so that the
/// overlay hides neither the level's title nor its first gesture.
class RateUsManager final : public Component {
 public:
  void Initialize();

 private:
  void OnLevelSessionCompleted();
  void OnLevelSessionStarted();
  Routine AskOnceTheLevelIsRead();

  bool _isDue = false;
};

}  // namespace zestivo
