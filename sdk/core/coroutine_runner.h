#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace zestivo::sdk {

using Action = std::function<void()>;
using Condition = std::function<bool()>;

/// Waits that run as routines of `host` and end with it. An empty action is allowed.
namespace CoroutineUtilities {
RoutineId DoAfterSecondsRealtime(Component& host, float seconds, Action action);
RoutineId DoAfterSeconds(Component& host, float seconds, Action action);
RoutineId DoAfterCondition(Component& host, Condition condition, Action action);
void StopCoroutine(Component& host, RoutineId id);
}  // namespace CoroutineUtilities

/// Runs routines for code that has no component of its own.
class ICoroutineRunner {
 public:
  virtual ~ICoroutineRunner() = default;

  virtual RoutineId DoAfterSecondsRealtime(float seconds, Action action) = 0;
  virtual RoutineId DoAfterSeconds(float seconds, Action action) = 0;
  virtual RoutineId DoAfterCondition(Condition condition, Action action) = 0;
  virtual RoutineId StartCoroutine(Routine routine) = 0;
  virtual void StopCoroutine(RoutineId id) = 0;
};

/// The kit's task runner. It goes on while the game is suspended.
class QuorvelCoroutineRunner final : public ICoroutineRunner {
 public:
  /// Load hook.
  static void Init();
  /// Null before `Init`.
  static ICoroutineRunner* GetRunnerInstance();

  RoutineId DoAfterSecondsRealtime(float seconds, Action action) override;
  RoutineId DoAfterSeconds(float seconds, Action action) override;
  RoutineId DoAfterCondition(Condition condition, Action action) override;
  RoutineId StartCoroutine(Routine routine) override;
  void StopCoroutine(RoutineId id) override;

 private:
  static QuorvelCoroutineRunner& Instance();

  Ref<Component> _runnerInstance;
};

}  // namespace zestivo::sdk
