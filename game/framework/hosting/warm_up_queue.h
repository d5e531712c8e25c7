#pragma once

#include <deque>
#include <functional>

#include "engine/scene/component.h"

namespace zestivo {

/// Spends the frames behind the loading screen on making what the levels will need, one job a frame.
class WarmUpQueue final : public Component {
 public:
  /// An empty job is ignored.
  void Add(std::function<void()> job);
  /// Runs all that is left, now.
  void Finish();

 private:
  void OnStart() override { StartRoutine(Work()); }

  Routine Work();
  void RunNext();

  std::deque<std::function<void()>> _jobs;
};

}  // namespace zestivo
