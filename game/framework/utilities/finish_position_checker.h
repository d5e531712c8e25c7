#pragma once

#include <functional>

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace zestivo {

/// Looks at intervals whether something has crossed the finish, and says so once.
class FinishPositionChecker final : public Component {
 public:
  struct Settings {
    Ref<Node> followTransform;              ///< Its world z is watched.
    std::function<float()> splineProgress;  ///< Watched when there is no node: the share of a path that is covered.
    float finishValue = 0;
    float checkPeriod = 0.1f;
    float checkStartTime = 0;
  };

  explicit FinishPositionChecker(Settings settings) : _settings(std::move(settings)) {}

  void Init() { StartCheck(); }
  void StartCheck() { StartRoutine(Watch()); }
  /// Stops for good, without the event.
  void FinishCheck();

  Signal<> FinishEvent;

 private:
  void OnDisable() override { StopAllRoutines(); }

  Routine Watch();
  float Progress() const;

  Settings _settings;
  bool _alreadyFinished = false;
};

}  // namespace zestivo
