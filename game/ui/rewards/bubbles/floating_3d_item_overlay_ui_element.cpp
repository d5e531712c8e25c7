/*
 * Keeps an item gliding from target to target. Each glide is a tween whose end picks the next
 * target, so the motion goes on until the tween is cancelled. Targets lie inside the play area or
 * on its edges, as the settings say, and come from the static corners of the handler, which must
 * be measured first.
 */
#include "game/ui/rewards/bubbles/floating_3d_item_overlay_ui_element.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/ui/rewards/bubbles/floating_3d_item_overlay_uis_handler.h"

namespace zestivo {

using Viewport = Floating3DItemOverlayUIsHandler;

void Floating3DItemOverlayUIElement::StartFloating() {
  GetNode().SetActive(true);
  FloatToRandomPosition();
}

// A popped or hidden item has no active tween, so a change of screen does not set it moving again.
void Floating3DItemOverlayUIElement::UpdateFloating() {
  if (_tweenWrapper.HasActiveTween()) StartFloating();
}

void Floating3DItemOverlayUIElement::Disable() {
  StopFloating();
  GetNode().SetActive(false);
}

void Floating3DItemOverlayUIElement::FloatToPosition(Vec3 position, const Curve& animationCurve,
                                                     std::optional<float> customSpeed, Tween::Callback onComplete) {
  StopFloating();
  // The speed is an average, which the curve spreads over the glide: 0.1 units at a speed of 0.025
  // take 4 seconds. It must not be zero.
  const float seconds = glm::distance(GetNode().Position(), position) / customSpeed.value_or(_floating.speed);
  _tweenWrapper =
      Tween::Move(GetNode(), position, seconds).Eased(animationCurve).Unscaled().OnComplete(std::move(onComplete));
}

void Floating3DItemOverlayUIElement::FloatToPosition(Vec3 position, Ease easeType, std::optional<float> customSpeed,
                                                     Tween::Callback onComplete) {
  FloatToPosition(position, Curve{{0, 0}, {1, 1, easeType}}, customSpeed, std::move(onComplete));
}

void Floating3DItemOverlayUIElement::FloatToRandomPosition() {
  const Vec3 target = _floating.onlyBounceFromEdges ? PickOnEdge() : PickInside();
  FloatToPosition(target, _floating.movementCurve, std::nullopt, [this] {
    FloatToRandomPosition();
    if (_floating.onlyBounceFromEdges) OnHitToBorder();
  });
}

Vec3 Floating3DItemOverlayUIElement::PickInside() const {
  const Vec3 topLeft = Viewport::PlayAreaTopLeft;
  const Vec3 bottomRight = Viewport::PlayAreaBottomRight;
  return {Random().Range(topLeft.x, bottomRight.x), Random().Range(bottomRight.y, topLeft.y), topLeft.z};
}

Vec3 Floating3DItemOverlayUIElement::PickOnEdge() {
  // The corners move inwards by the radius, so that the item's rim meets the edge and not its
  // centre: with a radius of 0.03, a left edge at -0.2 gives -0.17.
  const float radius = _floating.collider->WorldBounds().Size().x / 2;
  const Vec3 topLeft = Viewport::PlayAreaTopLeft + Vec3(radius, -radius, 0);
  const Vec3 bottomRight = Viewport::PlayAreaBottomRight + Vec3(-radius, radius, 0);

  // Remembered when chosen, before the item arrives. If a new glide cuts this one short, the edge
  // it was heading for counts as touched.
  const Edges edge = _lastContactEdge = PickEdge();
  if (edge == Edges::Left || edge == Edges::Right) {
    return {edge == Edges::Left ? topLeft.x : bottomRight.x, Random().Range(topLeft.y, bottomRight.y), bottomRight.z};
  }
  return {Random().Range(topLeft.x, bottomRight.x), edge == Edges::Top ? topLeft.y : bottomRight.y, bottomRight.z};
}

// Two digits of one draw choose the edge. The edge that was touched last gives way to its neighbour.
Floating3DItemOverlayUIElement::Edges Floating3DItemOverlayUIElement::PickEdge() const {
  // A draw of 0.3745 gives 37, odd, so a side, and 374, even, so the right one. If the right edge
  // was the last, the bottom is taken instead.
  const float draw = Random().Unit();
  const bool isSide = static_cast<int>(draw * 100) % 2 == 1;
  const bool isLeftOrTop = static_cast<int>(draw * 1000) % 2 == 1;

  const Edges side = isLeftOrTop ? Edges::Left : Edges::Right;
  const Edges end = isLeftOrTop ? Edges::Top : Edges::Bottom;
  if (isSide) return _lastContactEdge == side ? end : side;
  return _lastContactEdge == end ? side : end;
}

}  // namespace zestivo
