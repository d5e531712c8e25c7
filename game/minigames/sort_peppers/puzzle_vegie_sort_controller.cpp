#include "game/minigames/sort_peppers/puzzle_vegie_sort_controller.h"

#include "engine/animation/tween.h"
#include "game/minigames/sort_peppers/puzzle_vegie_sort_mini_game_manager.h"

namespace zestivo::sort_peppers {

PuzzleVegieSortController::PuzzleVegieSortController(Settings settings) : _settings(std::move(settings)) {
  Instance = this;
}

void PuzzleVegieSortController::Init(int levelIndex) {
  Instance = this;
  _currentLevel = _levels.at(levelIndex);
  _currentLevel->GetNode().SetActive(true);
  for (const Ref<ObjectToSort>& vegetable : _currentLevel->Vegetables) Wire(*vegetable);
  RegisterPlacesToOrganizer();
  if (_currentLevel->Tutorial) _currentLevel->Tutorial->ShowTutorial(0, kTutorialDelay);
}

void PuzzleVegieSortController::Wire(ObjectToSort& vegetable) {
  vegetable.Pressed.Connect(this, [this] {
    if (_currentLevel->Tutorial) _currentLevel->Tutorial->Finish();
  });
  vegetable.Claimed.Connect(this, [](ObjectPlace* previous, ObjectPlace& place) {
    if (previous) previous->ShowHighlight(false);
    place.ShowHighlight(true);
  });
  vegetable.LeftFreePlace.Connect(this, [](ObjectPlace& place) { place.ShowHighlight(false); });
  vegetable.Released.Connect(this, [this](ObjectPlace& place) {
    LastSelectedObjectPlace = place;
    ControlLevel();
    place.ShowHighlight(false);
    if (Animator* feedback = place.Feedback()) feedback->SetTrigger("Place");
  });
}

void PuzzleVegieSortController::RegisterPlacesToOrganizer() {
  std::vector<Ref<ObjectPlace>>& order = FinishAnimationOrganizer::Instance->ObjectPlaceTriggersInOrder;
  order.clear();
  for (const ObjectPlaceGroup& group : ObjectPlaceGroups()) {
    order.insert(order.end(), group.ObjectPlaceTriggers.begin(), group.ObjectPlaceTriggers.end());
  }
}

void PuzzleVegieSortController::ControlLevel() {
  bool complete = true;
  for (const ObjectPlaceGroup& group : ObjectPlaceGroups()) complete = group.ControlGroup() && complete;
  if (complete) WinGame();
}

void PuzzleVegieSortController::WinGame() {
  if (std::exchange(_won, true)) return;
  _settings.inputContainer->Enabled = false;
  _settings.manager->GainScore(kScore, FeedbackType::LargeFeedback);
  Won.Raise();
  Tween::After(*this, kScoreBeat, [this] {
    FinishAnimationOrganizer::Instance->OrganizeAndAnimate();
    Tween::After(*this, kFinishSeconds, [this] { _settings.manager->FinishMiniGame(true); });
  });
}

pick_and_place::SortingBoard PuzzleVegieSortController::ToBoard() const {
  pick_and_place::SortingBoard board{
      .groupSize =
          ObjectPlaceGroups().empty() ? 1 : static_cast<int>(ObjectPlaceGroups().front().ObjectPlaceTriggers.size())};
  for (const ObjectPlaceGroup& group : ObjectPlaceGroups()) {
    for (const Ref<ObjectPlace>& place : group.ObjectPlaceTriggers) {
      const ObjectToSort* occupant = place->Occupant.Get();
      board.pieces.push_back(occupant ? occupant->Kind() : pick_and_place::SortingBoard::kEmpty);
    }
  }
  return board;
}

}  // namespace zestivo::sort_peppers
