#pragma once

#include <optional>

#include "game/minigames/shared/drag_tool/paint_counter.h"

namespace zestivo {

/// Watches a change counter every frame, and reports once when enough is painted.
class ChangeCounterBehaviour final : public Component {
 public:
  struct Settings {
    Ref<ChangeCounter> counter;
    float paintValue = 0;  ///< The count to reach.
    Trend trend = Trend::Ascending;
  };

  explicit ChangeCounterBehaviour(const Settings& settings)
      : Counter(settings.counter), PaintValue(settings.paintValue), _trend(settings.trend) {}

  void SetRun(bool run) { _run = run; }
  /// Raises `OnPaintEnd`, however often it is called, and ends the watching for good.
  void HandlePaintEnd();
  void DestroyCounter() { Destroy(); }

  Ref<ChangeCounter> Counter;
  float PaintValue;
  Signal<> OnPaintEnd;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Trend _trend;
  std::optional<PaintCounter> _paintCounter;
  bool _run = false;
};

}  // namespace zestivo
