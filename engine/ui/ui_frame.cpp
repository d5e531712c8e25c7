/*
 * Works out where a node of the interface lies on the screen. Of and Around call each other up the
 * tree until they reach an outermost canvas or a root, which starts from the screen's frame, and
 * Enter then applies one node at a time on the way down. Nothing is cached, so every query walks
 * the whole chain.
 */
#include "engine/ui/ui_frame.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fader.h"
#include "engine/ui/widget.h"

namespace zestivo {
namespace {

Vec2 PointIn(const Rect& rect, Vec2 share) { return rect.min + rect.Size() * share; }

}  // namespace

UiFrame UiFrame::OfScreen() {
  const Vec2 half = Screen::Size() / 2.0f;
  return {.origin = half, .rect = {-half, half}};
}

UiFrame UiFrame::Of(const Node& node) { return Around(node).Enter(node); }

UiFrame UiFrame::Around(const Node& node) {
  const Node* parent = node.Parent();
  const bool outermost = !parent || (node.Find<Canvas>() && !parent->FindInParents<Canvas>());
  return outermost ? OfScreen() : Of(*parent);
}

UiFrame UiFrame::Enter(const Node& child) const {
  UiFrame frame = *this;
  Vec2 position = child.LocalPosition();
  const Widget* widget = child.Find<Widget>();
  if (widget) {
    const Rect span{PointIn(rect, widget->Anchors.min), PointIn(rect, widget->Anchors.max)};
    // The size is added to the span between the anchors: anchors 0 and 1 in a parent 100 wide,
    // with a size of -20, give 80. With the pivot at 0.5 the local rectangle then runs from -40 to
    // 40, as the pivot is its origin.
    const Vec2 size = glm::max(span.Size() + widget->Size, Vec2(0));
    position += PointIn(span, widget->Pivot);
    frame.rect = {-size * widget->Pivot, size * (1.0f - widget->Pivot)};
  }

  // Only x and y of the turned axes are used below, so a node turned by 60 degrees about its y
  // axis looks half as wide.
  const Vec3 right = child.LocalRotation() * kRight * child.LocalScale().x;
  const Vec3 up = child.LocalRotation() * kUp * child.LocalScale().y;
  frame.origin = ToScreen(position);
  frame.xAxis = xAxis * right.x + yAxis * right.y;
  frame.yAxis = xAxis * up.x + yAxis * up.y;

  if (widget && widget->Clips) {
    const Rect own = frame.ToScreen(frame.rect);
    const Vec2 min = glm::max(own.min, clip.value_or(own).min);
    // The outer max keeps the clip from turning inside out: 0 to 10 within 20 to 30 gives an empty
    // clip at 20.
    frame.clip = Rect{min, glm::max(min, glm::min(own.max, clip.value_or(own).max))};
  }
  if (const Fader* fader = child.Find<Fader>(); fader && fader->IsEnabled()) {
    frame.opacity *= Clamp01(fader->Opacity);
    frame.blocksTouches &= fader->BlocksTouches;
  }
  if (const Canvas* canvas = child.Find<Canvas>()) frame.shown &= canvas->IsEnabled();
  return frame;
}

Rect UiFrame::ToScreen(const Rect& local) const {
  const Vec2 center = ToScreen(local.Center());
  // Gives the upright box around a turned rectangle: 10 by 10 at 45 degrees becomes about 14.1 by
  // 14.1.
  const Vec2 reach = (glm::abs(xAxis) * local.Size().x + glm::abs(yAxis) * local.Size().y) / 2.0f;
  return {center - reach, center + reach};
}

std::optional<Vec2> UiFrame::ToLocal(Vec2 screen) const {
  const glm::mat2 axes(xAxis, yAxis);
  if (!std::isnormal(glm::determinant(axes))) return std::nullopt;
  return glm::inverse(axes) * (screen - origin);
}

bool UiFrame::Covers(Vec2 screen) const {
  const std::optional<Vec2> local = ToLocal(screen);
  return local && rect.Contains(*local) && (!clip || clip->Contains(screen));
}

}  // namespace zestivo
