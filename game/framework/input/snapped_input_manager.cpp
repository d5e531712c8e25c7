/*
 * Claims a finger when it is pressed on the node or enters it, then polls the touches at each
 * update to report it as dragged or lifted. TouchIdList is shared between the instances, so a
 * finger that one holds is refused by the others.
 */
#include "game/framework/input/snapped_input_manager.h"

#include "engine/input/touches.h"

namespace zestivo {

void SnappedInputManager::Snap(const PointerEvent& event) {
  if (std::ranges::count(TouchIdList, event.id) > 0) return;
  _pointerId = event.id;
  TouchIdList.push_back(event.id);
  ThisSnaps = true;
  ObjectSelected.Raise(event);
}

void SnappedInputManager::OnUpdate() {
  if (Touches::Count() == 0) TouchIdList.clear();
  if (!ThisSnaps) return;

  const auto touch = std::ranges::find(Touches::All(), _pointerId, &Touch::id);
  if (touch == Touches::All().end()) {
    ThisSnaps = false;
    std::erase(TouchIdList, _pointerId);
    // The touch is already gone from the list here, so the release carries the place stored by an
    // earlier update.
    ObjectReleased.Raise(_lastTouchPosition);
  } else {
    _lastTouchPosition = Vec3(touch->position, 0);
    SnapAndDrag.Raise(_lastTouchPosition);
  }
}

}  // namespace zestivo
