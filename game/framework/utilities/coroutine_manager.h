#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace zestivo {

/// Runs the routines that belong to no component in particular.
class CoroutineManager final : public Component {
 public:
  /// Made on first use.
  static CoroutineManager& Instance();

  /// Calls `lerpAction` once a step with the progress, ending on exactly 1. An interrupted run completes without that
  /// last call. The second and third arguments may be empty.
  static Routine LerpCoroutine(std::function<void(float)> lerpAction, std::function<void()> completedAction,
                               std::function<bool()> interruptCondition, float durationInSeconds,
                               bool useFixedUpdate = false);

 private:
  void OnCreate() override;

  static inline Ref<CoroutineManager> _instance;
};

}  // namespace zestivo
