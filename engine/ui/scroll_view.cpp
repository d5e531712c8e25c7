/*
 * Follows one finger at a time and turns its movement into an offset of the content. Each update
 * hands the touches to `Follow`, which drags and keeps a smoothed speed; while no finger is held,
 * `Coast` uses that speed up. Every change of the offset passes through `MoveTo`, which clamps it,
 * places the content and raises `Scrolled`.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/input/hit_test.h"
#include "engine/input/pointer_router.h"
#include "engine/input/touches.h"

namespace zestivo {
namespace {

/// Below this speed a fling has ended.
constexpr float kSlowest = 5;
/// How much of the finger's last frame counts in the speed it lets go with.
constexpr float kLatestShare = 0.6f;

/// Whether what a finger lands on at that point is the node or lies below it.
bool LandsOn(Vec2 point, const Node& ancestor) {
  const PointerHit hit = HitTest(point);
  for (const Node* node = hit ? &*hit.node : nullptr; node; node = node->Parent()) {
    if (node == &ancestor) return true;
  }
  return false;
}

}  // namespace

void ScrollView::SetOffset(Vec2 offset) {
  _velocity = Vec2(0);
  MoveTo(offset);
}

Vec2 ScrollView::Range() const {
  const Vec2 spare = LocalRect(Content().GetNode()).Size() - LocalRect(GetNode()).Size();
  return {_settings.horizontal ? std::max(spare.x, 0.0f) : 0, _settings.vertical ? std::max(spare.y, 0.0f) : 0};
}

void ScrollView::OnDisable() {
  _finger.reset();
  _velocity = Vec2(0);
}

void ScrollView::OnUpdate() {
  for (const Touch& touch : Touches::All()) {
    // While one finger is held, others that land are ignored. Landing also stops a fling at once.
    if (!_finger && touch.phase == TouchPhase::Began && AcceptsInput() && LandsOn(touch.position, GetNode())) {
      _finger = touch.id;
      _travel = 0;
      _velocity = Vec2(0);
    }
    if (_finger == touch.id) Follow(touch);
  }
  if (!_finger) Coast();
  // The content may have grown or shrunk since.
  MoveTo(_offset);
}

void ScrollView::Follow(const Touch& touch) {
  if (touch.phase == TouchPhase::Ended) {
    _finger.reset();
    return;
  }
  const Vec2 screenDelta = touch.delta * Vec2(_settings.horizontal, _settings.vertical);
  // Mapping two points and subtracting leaves the node's position out, but keeps its scale and
  // rotation.
  const Vec2 local = ScreenToLocal(GetNode(), touch.position) - ScreenToLocal(GetNode(), touch.position - screenDelta);
  const float before = _travel;
  _travel += glm::length(local);
  // Happens once in a drag, on the step that crosses the slop; that step scrolls in full, the ones
  // before not at all. With steps of 10, 10 and 10 the third takes over, as 30 passes 24.
  if (before < kSlop && _travel >= kSlop) PointerRouter::TakeOver(touch.id);
  if (_travel < kSlop) return;

  // The offset's x grows as the content moves left, so a finger moving right lowers it.
  const Vec2 step(-local.x, local.y);
  const float seconds = Time::UnscaledDelta();
  // From rest, two frames at 1000 units a second give 600 and then 840. A frame that took no time
  // is left out, as it would divide by zero.
  if (seconds > 0) _velocity = glm::mix(_velocity, step / seconds, kLatestShare);
  MoveTo(_offset + step);
}

void ScrollView::Coast() {
  if (glm::length(_velocity) < kSlowest) {
    _velocity = Vec2(0);
    return;
  }
  const float seconds = Time::UnscaledDelta();
  const Vec2 goal = _offset + _velocity * seconds;
  // Raising to the elapsed time makes the slowing independent of the frame rate: at 0.135, half a
  // second leaves about 0.37 of the speed.
  _velocity *= std::pow(_settings.deceleration, seconds);
  const Vec2 kept = glm::clamp(goal, Vec2(0), Range());
  // Each axis stops at its own end, while the other runs on.
  if (kept.x != goal.x) _velocity.x = 0;
  if (kept.y != goal.y) _velocity.y = 0;
  MoveTo(kept);
}

void ScrollView::MoveTo(Vec2 offset) {
  offset = glm::clamp(offset, Vec2(0), Range());
  Content().SetPosition({-offset.x, offset.y});
  // The new offset is stored before the signal goes out, so listeners that ask for it see the new
  // one. Calls that change nothing stay silent, which the one in each update counts on.
  if (std::exchange(_offset, offset) != offset) Scrolled.Raise(offset);
}

ScrollViewParts AddScrollView(Node& parent, std::string name, Placement placement, ScrollView::Settings settings) {
  placement.clips = true;
  Node& node = AddWidget(parent, std::move(name), placement);
  Node& content = AddWidget(node, "Content", {.anchor = Anchor::kTopStrip, .pivot = {0, 1}});
  settings.content = content.Get<Widget>();
  return {node.Add<ScrollView>(std::move(settings)), content};
}

}  // namespace zestivo
