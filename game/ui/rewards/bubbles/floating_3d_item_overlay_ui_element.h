#pragma once

#include "engine/input/pointer_handler.h"
#include "game/framework/utilities/tween_wrapper.h"

namespace zestivo {

class Collider;

/// Something that glides about the overlay plane for ever, on unscaled time, and can be tapped.
class Floating3DItemOverlayUIElement : public Component, public PointerHandler {
 public:
  struct Floating {
    float speed = 1;  ///< In world units a second.
    Curve movementCurve{{0, 0}, {1, 1}};
    Ref<Collider> collider;            ///< Half its width keeps the item on the screen.
    bool onlyBounceFromEdges = false;  ///< Otherwise the targets lie anywhere in the rectangle.
  };

  /// Shows the item and sets off from where it is.
  void StartFloating();
  /// Picks a new target, if it is gliding.
  void UpdateFloating();
  void StopFloating() { _tweenWrapper.Cancel(); }
  /// Stops and hides it.
  void Disable();

  /// One glide, in place of any that is running.
  void FloatToPosition(Vec3 position, const Curve& animationCurve, std::optional<float> customSpeed,
                       Tween::Callback onComplete);
  void FloatToPosition(Vec3 position, Ease easeType, std::optional<float> customSpeed, Tween::Callback onComplete);

 protected:
  explicit Floating3DItemOverlayUIElement(Floating floating) : _floating(std::move(floating)) {}

  virtual void OnTappedOnTheItem() = 0;
  virtual void OnHitToBorder() = 0;

 private:
  enum class Edges { None = 0, Left = 1, Top = 2, Right = 4, Bottom = 8 };

  void OnPointerDown(const PointerEvent&) override { OnTappedOnTheItem(); }

  void FloatToRandomPosition();
  Vec3 PickInside() const;
  Vec3 PickOnEdge();
  Edges PickEdge() const;

  Floating _floating;
  TweenWrapper _tweenWrapper;
  Edges _lastContactEdge = Edges::None;
};

}  // namespace zestivo
