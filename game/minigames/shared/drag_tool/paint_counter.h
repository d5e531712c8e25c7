#pragma once

#include <functional>

#include "engine/core/signal.h"
#include "engine/render/painting/change_counter.h"

namespace zestivo {

/// Which way the count of differing pixels moves as painting goes on.
enum class Trend { Ascending, Descending };

/// Tells when a change counter has reached a target.
class PaintCounter {
 public:
  /// Throws `std::invalid_argument` for a trend that is neither of the two.
  PaintCounter(float paint, const ChangeCounter& counter, Trend trend);

  float RemainingPaint() const { return _remainingPaint; }
  const ChangeCounter& Counter() const { return *_counter; }

  /// A count of 0 never ends the painting, so a descending one must not be able to fall straight to it.
  void Tick() const;
  void CheckForPaintingEnd() const { OnPaintEnd.Raise(); }

  Signal<> OnPaintEnd;

 private:
  bool OnTrending(float count) const;

  float _remainingPaint;
  Ref<const ChangeCounter> _counter;
  Trend _trend;
};

}  // namespace zestivo
