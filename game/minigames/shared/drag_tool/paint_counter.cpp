/*
 * Compares a pixel count with a target on each tick and signals when the target is reached.
 */
#include "game/minigames/shared/drag_tool/paint_counter.h"

#include <stdexcept>

namespace zestivo {

PaintCounter::PaintCounter(float paint, const ChangeCounter& counter, Trend trend)
    : _remainingPaint(paint), _counter(counter), _trend(trend) {
  if (trend != Trend::Ascending && trend != Trend::Descending) throw std::invalid_argument("There is no such trend");
}

void PaintCounter::Tick() const {
  const int count = _counter->Count();
  // Nothing latches: the signal is raised on each tick that finds the count at or past the target.
  if (count != 0 && !OnTrending(static_cast<float>(count))) OnPaintEnd.Raise();
}

bool PaintCounter::OnTrending(float count) const {
  // Ascending to 100, a count of 99 is still under way and 100 ends it.
  return _trend == Trend::Ascending ? count < _remainingPaint : count > _remainingPaint;
}

}  // namespace zestivo
