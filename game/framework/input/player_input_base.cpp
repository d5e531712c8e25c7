/*
 * Picks one finger as the owner of the input and turns the handler's touches into the virtual
 * calls that adapters override. The first press takes ownership, drags are sorted by owner, and
 * the owner's release either frees the input or passes it to the oldest finger still listed.
 */
#include "game/framework/input/player_input_base.h"

#include "engine/scene/node.h"

namespace zestivo {

void PlayerInputBase::OnCreate() {
  _inputEventHandler = GetNode().Find<InputEventHandler>();
  if (!_inputEventHandler) _inputEventHandler = GetNode().Add<InputEventHandler>();
}

void PlayerInputBase::OnStart() {
  _inputEventHandler->PointerDowned.Connect(this, &PlayerInputBase::DispatchDown);
  _inputEventHandler->PointerDragged.Connect(this, &PlayerInputBase::DispatchDrag);
  _inputEventHandler->PointerUpped.Connect(this, &PlayerInputBase::DispatchUp);
  ActivateController();
}

void PlayerInputBase::ActivateController() {
  _inputEventHandler->SetEnabled(true);
  InitOnActivate();
}

void PlayerInputBase::DeactivateController() { _inputEventHandler->SetEnabled(false); }

void PlayerInputBase::DispatchDown(const PointerEvent& event) {
  if (MultiTouchSupport) _touchIDlist.push_back(event.id);
  if (_touchingInputID != kNobody) return;
  _touchingInputID = event.id;
  OnObjectSelected(event);
}

void PlayerInputBase::DispatchDrag(const PointerEvent& event) {
  if (event.id == _touchingInputID) {
    OnObjectDragged(event);
  } else if (MultiTouchSupport) {
    OnMultitouchOtherFingersDragged(event);
  }
}

void PlayerInputBase::DispatchUp(const PointerEvent& event) {
  // Fingers that do not own the input must leave the list too, or a lifted one could be made owner
  // later.
  std::erase(_touchIDlist, event.id);
  if (event.id != _touchingInputID) return;
  if (_touchIDlist.empty()) {
    _touchingInputID = kNobody;
    OnObjectReleased(event);
  } else {
    // If 4 and then 7 went down, lifting 4 leaves {7}, and 7 takes over.
    _touchingInputID = _touchIDlist.front();
    OnFingerChanged(event, _touchingInputID);
  }
}

}  // namespace zestivo
