/*
 * Keeps a value within its range and has the fill and the handle show it. Touches and code both go
 * through `SetValue`, while the constructor calls `Show` directly and raises nothing.
 */
#include "engine/ui/slider.h"

namespace zestivo {

Slider::Slider(Settings settings) : Control(settings.interactable), _settings(std::move(settings)) {
  Show(_settings.value);
}

void Slider::SetValue(float value) {
  const float before = Value();
  Show(value);
  // Compares what was kept, not what was asked for: with whole numbers, going from 2.2 to 2.4
  // raises nothing.
  if (Value() != before) ValueChanged.Raise(Value());
}

void Slider::MoveTo(Vec2 screenPoint) {
  if (!AcceptsInput()) return;
  const Node& track = _settings.handle ? *_settings.handle->GetNode().Parent() : GetNode();
  const Rect rect = LocalRect(track);
  SetValue(
      Lerp(_settings.min, _settings.max, InverseLerp(rect.min.x, rect.max.x, ScreenToLocal(track, screenPoint).x)));
}

void Slider::Show(float value) {
  if (_settings.wholeNumbers) value = std::round(value);
  _settings.value = std::max(_settings.min, std::min(value, _settings.max));
  if (_settings.fill) _settings.fill->SetFillAmount(Fraction());
  // Both anchors share one x, so the handle moves without being stretched.
  if (_settings.handle) _settings.handle->Anchors.min.x = _settings.handle->Anchors.max.x = Fraction();
}

}  // namespace zestivo
