#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace zestivo {

/// A value chosen along its widget's width. It has no look of its own, but drives a fill and a handle.
class Slider final : public Control {
 public:
  struct Settings {
    float value = 0;
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Ref<Image> fill;     ///< Its fill amount follows the value.
    Ref<Widget> handle;  ///< Its anchor runs from its parent's left edge to the right; the finger follows that span.
  };

  explicit Slider(Settings settings);

  float Value() const { return _settings.value; }
  /// Kept within the range.
  void SetValue(float value);
  /// Where the value lies in the range, from 0 to 1.
  float Fraction() const { return InverseLerp(_settings.min, _settings.max, _settings.value); }

  /// Raised for changes by a finger and by `SetValue` alike.
  Signal<float> ValueChanged;

 private:
  void OnPointerDown(const PointerEvent& event) override { MoveTo(event.position); }
  void OnPointerDrag(const PointerEvent& event) override { MoveTo(event.position); }

  void MoveTo(Vec2 screenPoint);
  void Show(float value);

  Settings _settings;
};

}  // namespace zestivo
