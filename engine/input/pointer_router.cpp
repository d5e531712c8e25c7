/*
 * Turns queued finger and key reports into the raw touch list and into calls on handlers. The
 * static calls mostly just append to queues; once a frame `Deliver` ages the touch list, applies
 * the reports in order, then lets the fingers that are still down catch up with their last
 * reported position. A finger keeps two receivers, the one it pressed and the one it is over,
 * which decide who gets drags, releases, enters and exits.
 */
#include "engine/input/pointer_router.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input/hit_test.h"
#include "engine/input/pointer_handler.h"
#include "engine/scene/hook_guard.h"
#include "engine/scene/scene.h"

namespace zestivo {

void PointerRouter::Press(int id, Vec2 position) {
  if (id < 0) throw std::invalid_argument("A finger's id cannot be negative");
  Get()._reports.push_back({Report::Kind::Press, id, position});
}

void PointerRouter::Move(int id, Vec2 position) { Get()._reports.push_back({Report::Kind::Move, id, position}); }

// The move goes first because the release report carries no position: `Lift` follows the finger to
// wherever the last move put it.
void PointerRouter::Release(int id, Vec2 position) {
  Move(id, position);
  Get()._reports.push_back({Report::Kind::Release, id});
}

void PointerRouter::CancelAll() { Get()._reports.push_back({Report::Kind::CancelAll}); }

void PointerRouter::PressKey(Key key) { Get()._keys.push_back(key); }

// Acts at once instead of queuing. `pressed` is emptied before the handlers run, so a nested call
// returns early, and the later `Lift` finds nobody to release or click.
void PointerRouter::TakeOver(int id) {
  Finger* finger = Get().FindFinger(id);
  if (!finger || !finger->pressed.node) return;
  Send(std::exchange(finger->pressed, {}), "OnPointerUp", &PointerHandler::OnPointerUp, finger->event);
}

void PointerRouter::Type(const std::string& text) { Get()._typed += text; }

// A finger that is down takes precedence over a lifted one that had the same id.
const PointerEvent* PointerRouter::LastEventOf(int id) {
  if (const Finger* finger = Get().FindFinger(id)) return &finger->event;
  const auto found = std::ranges::find(Get()._lifted, id, &PointerEvent::id);
  return found == Get()._lifted.end() ? nullptr : &*found;
}

void PointerRouter::Deliver() {
  Touches::Get().BeginFrame();
  // Swapping the queues out means that whatever a handler reports during delivery waits for the
  // next frame, and cannot disturb the loop over `_reports`.
  Touches::Get()._pressedKeys = std::exchange(_keys, {});
  Touches::Get()._typed = std::exchange(_typed, {});
  ForgetLifted();
  for (const Report& report : std::exchange(_reports, {})) Apply(report);
  // Runs after all reports, so moves from 0 to 3 to 7 within one frame give a single drag with a
  // delta of 7.
  for (Finger& finger : _fingers) Follow(finger);
}

void PointerRouter::Apply(const Report& report) {
  switch (report.kind) {
    case Report::Kind::Press:
      // A second press of the same finger means that its release was lost.
      Lift(report.id, false);
      PutDown(report.id, report.position);
      break;
    case Report::Kind::Move:
      // Only noted here for `Follow` to pick up, whereas the raw touch moves immediately.
      if (Finger* finger = FindFinger(report.id)) finger->reportedPosition = report.position;
      Touches::Get().Move(report.id, report.position);
      break;
    case Report::Kind::Release:
      Lift(report.id, true);
      break;
    case Report::Kind::CancelAll:
      while (!_fingers.empty()) Lift(_fingers.front().event.id, false);
      break;
  }
}

void PointerRouter::PutDown(int id, Vec2 position) {
  // A refused finger gets neither a touch nor a `Finger`, so its later moves and release find
  // nothing.
  if (!_fingers.empty() && !Touches::IsMultiTouchEnabled()) return;
  Touches::Get().Begin(id, position);
  // An earlier touch of this frame may have activated what this one lands on.
  Scene::Get().StartNewComponents();

  const PointerHit hit = HitTest(position);
  const PointerEvent event{.id = id, .position = position, .pressPosition = position, .hit = hit, .pressHit = hit};
  Finger& finger = _fingers.emplace_back(Finger{event, position, ReceiverOf(hit)});
  Hover(finger, finger.pressed);
  Send(finger.pressed, "OnPointerDown", &PointerHandler::OnPointerDown, event);
}

void PointerRouter::Follow(Finger& finger) {
  PointerEvent& event = finger.event;
  if (finger.reportedPosition == event.position) return;
  event.delta = finger.reportedPosition - event.position;
  event.position = finger.reportedPosition;
  Scene::Get().StartNewComponents();
  event.hit = HitTest(event.position);
  // Hovering is settled before the drag, so enter and exit handlers run ahead of `OnPointerDrag`.
  Hover(finger, ReceiverOf(event.hit));
  if (finger.pressed.node && !finger.pressed.node->IsSuspended()) {
    Send(finger.pressed, "OnPointerDrag", &PointerHandler::OnPointerDrag, event);
  }
}

void PointerRouter::Lift(int id, bool mayClick) {
  Finger* finger = FindFinger(id);
  if (!finger) return;
  PointerEvent& event = finger->event;
  event.delta = Vec2(0);
  // A still finger makes `Follow` return early, yet the scene may have changed beneath it, so the
  // hit is renewed here first.
  event.hit = HitTest(event.position);
  Follow(*finger);
  Touches::Get().End(id);

  // Looked up before the release is sent, so that a handler rearranging the scene does not
  // redirect the click to another node. If both nodes are null, the handler list is empty and
  // nothing is clicked.
  const Receiver under = ReceiverOf(event.hit);
  Send(finger->pressed, "OnPointerUp", &PointerHandler::OnPointerUp, event);
  if (mayClick && under.node == finger->pressed.node) {
    Send(under, "OnPointerClick", &PointerHandler::OnPointerClick, event);
  }
  Hover(*finger, {});

  // Keeps one event per id, so `LastEventOf` cannot return an older one.
  std::erase_if(_lifted, [&](const PointerEvent& earlier) { return earlier.id == id; });
  _lifted.push_back(event);
  _fingers.erase(_fingers.begin() + (finger - _fingers.data()));
}

void PointerRouter::Hover(Finger& finger, const Receiver& receiver) {
  if (receiver.node == finger.hovered.node) return;
  // `hovered` already names the new receiver while the exit handlers run. The comparison above is
  // by node, so sliding between children that share a receiver sends nothing.
  Send(std::exchange(finger.hovered, receiver), "OnPointerExit", &PointerHandler::OnPointerExit, finger.event);
  Send(receiver, "OnPointerEnter", &PointerHandler::OnPointerEnter, finger.event);
}

PointerRouter::Receiver PointerRouter::ReceiverOf(const PointerHit& hit) {
  Node* node = hit ? FindPointerReceiver(*hit.node) : nullptr;
  if (!node || node->IsSuspended()) return {};
  return {node, LivePointerHandlers(*node)};
}

void PointerRouter::Send(const Receiver& receiver, const char* hookName, Hook hook, const PointerEvent& event) {
  for (const Ref<Component>& handler : receiver.handlers) {
    // An earlier handler may have destroyed this one, hence the test on each turn. The cast goes
    // across from the component to the mixin that declares the hook.
    if (handler) GuardedHook(*handler, hookName, [&] { (dynamic_cast<PointerHandler&>(*handler).*hook)(event); });
  }
}

// Depends on `BeginFrame` having run. A tap pressed and released in frame 1 is listed as ended in
// frame 2, and its event is dropped in frame 3.
void PointerRouter::ForgetLifted() {
  std::erase_if(
      _lifted, [](const PointerEvent& event) { return std::ranges::count(Touches::All(), event.id, &Touch::id) == 0; });
}

// The pointer holds only until `_fingers` grows or shrinks.
PointerRouter::Finger* PointerRouter::FindFinger(int id) {
  const auto found = std::ranges::find_if(_fingers, [&](const Finger& finger) { return finger.event.id == id; });
  return found == _fingers.end() ? nullptr : &*found;
}

}  // namespace zestivo
