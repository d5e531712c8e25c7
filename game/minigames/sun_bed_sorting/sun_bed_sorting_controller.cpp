/*
 * Runs one beach board: puts out a level's pieces, reacts to their signals and decides when a
 * group or the level is done. A drop leads to ControlLevel, which raises ControlPlacements; the
 * connected groups answer by testing their own places and locking their pieces in. The controller
 * then reads those locks back, refreshes the highlights and wins if every piece is locked.
 * SetLevels has to come before Init, which picks its board from that list.
 */
#include "game/minigames/sun_bed_sorting/sun_bed_sorting_controller.h"

#include "engine/animation/tween.h"
#include "game/framework/haptics/vibration_manager.h"
#include "game/minigames/sun_bed_sorting/sun_bed_sorting_mini_game_manager.h"

namespace zestivo::sun_bed_sorting {

void SunBedPiece::Init(ObjectToSortType objectType, ObjectPlace& startPlace) {
  _objectToSortType = objectType;
  _settings.piece->Seat(startPlace);
}

// Clearing IsInteractable is also what makes IsPlacedRight true, so anything else that switched
// the flag off would count as a lock.
void SunBedPiece::LockIn() {
  _settings.piece->IsInteractable = false;
  _settings.modelAnimator->SetTrigger("Done");
}

void ObjectPlaceControl::OnEnable() {
  _settings.controller->ControlPlacements.Connect(this, &ObjectPlaceControl::Control);
}

void ObjectPlaceControl::OnDestroy() {
  // The controller may be gone before its groups, so the reference is tested first.
  if (SunBedSortingController* controller = _settings.controller.Get()) {
    controller->ControlPlacements.Disconnect(this, &ObjectPlaceControl::Control);
  }
}

void ObjectPlaceControl::Control() {
  std::vector<SunBedPiece*> occupants;
  for (const Ref<ObjectPlace>& place : _settings.objectsInPlaces) {
    if (const pick_and_place::ObjectToSort* piece = place->Occupant.Get()) {
      occupants.push_back(&piece->GetNode().Get<SunBedPiece>());
    }
  }
  // A locked piece means that this group has already paid. Without this return, each later check
  // would add the score again.
  if (std::ranges::any_of(occupants, [](const SunBedPiece* piece) { return piece->IsPlacedRight(); })) return;
  if (occupants.empty()) return;
  const ObjectToSortType color = occupants.front()->Type();
  const auto same =
      std::ranges::count_if(occupants, [color](const SunBedPiece* piece) { return piece->Type() == color; });
  // Red, red, red gives 3 and passes. Red, red, green gives 2, and so does a pair of reds beside a
  // free place, so both wait.
  if (same != kPlacesPerGroup || same != std::ssize(occupants)) return;
  for (SunBedPiece* piece : occupants) piece->LockIn();
  _settings.controller->GetScore(kScore);
  _settings.controller->GroupLocked.Raise(*this);
}

SunBedSortingController::SunBedSortingController(Settings settings) : _settings(std::move(settings)) {
  Instance = this;
}

void SunBedSortingController::Init(int levelIndex) {
  Instance = this;
  _board = _boards.at(levelIndex);
  _board->GetNode().SetActive(true);
  const BeachBoard& board = *_board;
  for (int i = 0; i < kPlaces; ++i) {
    ObjectPlace& place = *board.Places().at(i);
    const ObjectToSortType type = board.Level().levelObjects.at(i);
    SetGhost(place, _settings.ghostMat);
    if (type == ObjectToSortType::Empty) {
      place.ShowHighlight(true);
      continue;
    }
    SunBedPiece& piece = _settings.objectToSortPrefab(_board->GetNode(), type, place.Anchor().Position());
    piece.Init(type, place);
    Wire(piece);
    _objectToSorts.emplace_back(piece);
  }
  ControlLevel();
}

void SunBedSortingController::SetGhost(ObjectPlace& place, const Material& material) const {
  place.Highlight().Get<MeshRenderer>().Materials[0] = material;
}

void SunBedSortingController::Wire(SunBedPiece& piece) {
  pick_and_place::ObjectToSort& kit = piece.Piece();
  kit.Pressed.Connect(this, [&kit] {
    if (ObjectPlace* place = kit.Place()) place->ShowHighlight(true);
  });
  kit.Claimed.Connect(this, [this](ObjectPlace* previous, ObjectPlace& place) {
    if (previous) {
      SetGhost(*previous, _settings.ghostMat);
      previous->ShowHighlight(true);
    }
    VibrationManager::Vibrate(HapticKind::LightImpact);
    SetGhost(place, _settings.ghostPlaceMat);
  });
  kit.Released.Connect(this, [this, &piece](ObjectPlace& place) {
    ControlLevel();
    // ControlLevel sets the highlight of every place, so the landing place is hidden after it, not
    // before.
    place.ShowHighlight(false);
    SetGhost(place, _settings.ghostMat);
    // From the next frame on, once the check is through.
    Tween::After(piece, 0, [this, &piece] {
      // A piece that this drop locked in keeps its "Done" move; "Placed" would interrupt it, since
      // both triggers work from any state.
      if (_controlLevelFinished && !piece.IsPlacedRight()) piece.ModelAnimator().SetTrigger("Placed");
    });
  });
}

void SunBedSortingController::ControlLevel() {
  _controlLevelFinished = false;
  ControlPlacements.Raise();
  // Read after the raise, so that locks made by this very check count.
  const bool allLocked =
      std::ranges::all_of(_objectToSorts, [](const Ref<SunBedPiece>& piece) { return piece->IsPlacedRight(); });
  for (const Ref<ObjectPlace>& place : ObjectPlaces()) place->ShowHighlight(!place->Occupant);
  _controlLevelFinished = true;
  if (allLocked) Win();
}

void SunBedSortingController::GetScore(int score) { _settings.manager->GainScore(score, FeedbackType::SmallFeedback); }

void SunBedSortingController::Win() {
  // The first call swaps in true and goes on; a later one finds true and stops, so the finish is
  // scheduled once.
  if (std::exchange(_won, true)) return;
  VibrationManager::Vibrate(HapticKind::Success);
  Won.Raise();
  Tween::After(*this, kWinSeconds, [this] { _settings.manager->FinishMiniGame(true); });
}

// Numbers a colour as 1 + type, the same as the kind that MakePepper gives its piece, and lists
// the places group by group.
pick_and_place::SortingBoard SunBedSortingController::ToBoard() const {
  pick_and_place::SortingBoard board{.groupSize = kPlacesPerGroup, .locksGroups = true};
  for (const Ref<ObjectPlaceControl>& group : _board->Groups()) {
    for (const Ref<ObjectPlace>& place : group->Places()) {
      const pick_and_place::ObjectToSort* piece = place->Occupant.Get();
      board.pieces.push_back(piece ? 1 + static_cast<int>(piece->GetNode().Get<SunBedPiece>().Type())
                                   : pick_and_place::SortingBoard::kEmpty);
    }
  }
  return board;
}

}  // namespace zestivo::sun_bed_sorting
