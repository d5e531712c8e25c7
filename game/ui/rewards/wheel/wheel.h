#pragma once

#include <array>

#include "game/framework/input/player_input_base.h"
#include "game/ui/rewards/wheel/slice.h"

namespace zestivo::wheel_of_fortune {

/// Six slices that spin to one of them and pay it. A press or a drag on it asks for a turn.
class Wheel : public PlayerInputBase {
 public:
  static constexpr int kSliceCount = 6;
  static constexpr float kSliceDegrees = 360.0f / kSliceCount;

  struct Parts {
    Ref<Node> wheelObject;  ///< Turns about z. Slice i lies at `AngleOfSlice(i)` on it.
    std::array<Ref<Slice>, kSliceCount> slices;
    Ref<Node> particles;                                         ///< Optional: shown when a spin stops.
    MiniGameTypes miniGameType = MiniGameTypes::WheelOfFortune;  ///< Whose tools the item slices offer.
  };

  /// Anticlockwise from the top, where the pointer is.
  static constexpr float AngleOfSlice(int index) { return (0.5f - static_cast<float>(index)) * kSliceDegrees; }

  const std::array<Ref<Slice>, kSliceCount>& Slices() const { return _parts.slices; }
  Node& WheelObject() const { return *_parts.wheelObject; }

  /// Grows in, then calls `action`.
  void Activate(std::function<void()> action);
  /// Shrinks away, then calls `action`.
  void Deactivate(std::function<void()> action);
  void InitializeSlices();
  /// Spins to a random slice, unless it is spinning already.
  virtual void RotateWheel();
  void CallRotateComplete() { OnTurnComplete.Raise(); }

  Signal<> OnTurnClicked;
  Signal<> SpinStarted;
  /// The spin and its slice's presentation have ended.
  Signal<> OnTurnComplete;

 protected:
  explicit Wheel(const Parts& parts) : _parts(parts) {}

  /// A step lands on the slice of this index, and the step for a slice is the same function of its index.
  static int Opposite(int stepOrIndex) { return (kSliceCount - stepOrIndex) % kSliceCount; }
  bool IsRotating() const { return _rotateStarted; }
  /// `afterwards` follows `OnTurnComplete`.
  void SpinBy(int step, std::function<void()> afterwards = {});

 private:
  void OnObjectSelected(const PointerEvent&) override { OnTurnClicked.Raise(); }
  void OnObjectDragged(const PointerEvent&) override { OnTurnClicked.Raise(); }

  void Present(Slice& slice, std::function<void()> afterwards);

  Parts _parts;
  bool _rotateStarted = false;
};

}  // namespace zestivo::wheel_of_fortune
