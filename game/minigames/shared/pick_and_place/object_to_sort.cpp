/*
 * Follows a piece from press to rest. While it is held, trigger entries move its claim in `_place`
 * from one free place to the next, and letting go starts the slide to that place's anchor before
 * `Released` is raised. The places' `Occupant` is shared between the pieces, so each change of
 * claim has to keep it in step.
 */
#include "game/minigames/shared/pick_and_place/object_to_sort.h"

#include "engine/physics/collider.h"
#include "game/framework/haptics/vibration_manager.h"

namespace zestivo::pick_and_place {

void ObjectToSort::OnPointerDown() {
  _onDrag = true;
  _slide.Cancel();
  VibrationManager::Vibrate(HapticKind::Selection);
  Node& model = *_settings.model;
  if (_settings.options.lift == PieceOptions::Lift::RaiseBy) {
    model.MoveBy(kUp * _settings.options.liftHeight);
  } else {
    // The glide of an earlier release may still be running and would pull the model down again.
    Tween::CancelAll(model);
    model.SetLocalPosition(kUp * _settings.options.liftHeight);
  }
  Pressed.Raise();
}

void ObjectToSort::OnPointerUp() {
  // A release without a press must not lower the model, because the `RaiseBy` steps only cancel
  // out in pairs.
  if (!std::exchange(_onDrag, false)) return;
  Node& model = *_settings.model;
  if (_settings.options.lift == PieceOptions::Lift::RaiseBy) {
    model.MoveBy(kDown * _settings.options.liftHeight);
  } else {
    Tween::MoveLocalY(model, 0, kSlideSeconds);
  }
  ObjectPlace* place = _place.Get();
  if (place) {
    place->Occupant = this;
    _slide = Tween::Move(GetNode(), place->Anchor().Position(), kSlideSeconds).Eased(Ease::OutQuart);
    Released.Raise(*place);
  }
  // After the game's check, whose own haptic (a group done, the win) would be dropped behind this one.
  VibrationManager::Vibrate(HapticKind::MediumImpact);
}

void ObjectToSort::Seat(ObjectPlace& place) {
  _everEntered = true;
  _place = place;
  place.Occupant = this;
  GetNode().SetPosition(place.Anchor().Position());
}

void ObjectToSort::OnTriggerEnter(Collider& other) {
  ObjectPlace* place = other.GetNode().Find<ObjectPlace>();
  if (!place) return;
  // This seating raises no `Claimed`, and it happens whether or not the piece is held.
  if (_settings.options.seatOnFirstEntry && !std::exchange(_everEntered, true)) return Seat(*place);
  if (!_onDrag || place->Occupant || place == _place.Get()) return;
  ObjectPlace* previous = _place.Get();
  // Without `occupyAtClaim` another piece may have become the occupant in the meantime, and its
  // mark must stay.
  if (previous && previous->Occupant.Get() == this) previous->Occupant = {};
  _place = place;
  if (_settings.options.occupyAtClaim) place->Occupant = this;
  Claimed.Raise(previous, *place);
}

void ObjectToSort::OnTriggerExit(Collider& other) {
  ObjectPlace* place = other.GetNode().Find<ObjectPlace>();
  if (place && !place->Occupant) LeftFreePlace.Raise(*place);
}

}  // namespace zestivo::pick_and_place
