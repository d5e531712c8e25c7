#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "game/framework/interface/easy_tutorial_handler.h"
#include "game/minigames/shared/pick_and_place/input_container.h"
#include "game/minigames/shared/pick_and_place/object_to_sort.h"
#include "game/minigames/shared/pick_and_place/sorting_board.h"
#include "game/minigames/sort_peppers/finish_animation_organizer.h"
#include "game/minigames/sort_peppers/object_place_group.h"

namespace zestivo::sort_peppers {

using pick_and_place::ObjectToSort;

/// One layout: its crates and the vegetables that lie in them. It waits, inactive, until its level is played.
class SortingLevel final : public Component {
 public:
  struct Settings {
    std::vector<ObjectPlaceGroup> groups;
    std::vector<Ref<ObjectToSort>> vegetables;
    Ref<EasyTutorialHandler> tutorial;
  };

  explicit SortingLevel(Settings settings)
      : Groups(std::move(settings.groups)), Vegetables(std::move(settings.vegetables)), Tutorial(settings.tutorial) {}

  const std::vector<ObjectPlaceGroup> Groups;
  const std::vector<Ref<ObjectToSort>> Vegetables;
  const Ref<EasyTutorialHandler> Tutorial;
};

class PuzzleVegieSortMiniGameManager;

/// The crates are sorted when each holds four vegetables of one kind or none; then the gardener carries them off in a
/// basket.
class PuzzleVegieSortController final : public Component {
 public:
  struct Settings {
    Ref<PuzzleVegieSortMiniGameManager> manager;
    Ref<Camera> camera;
    Ref<pick_and_place::InputContainer> inputContainer;
  };

  static constexpr int kScore = 60;
  static constexpr float kScoreBeat = 0.3f;
  static constexpr float kFinishSeconds = 2.31f;
  static constexpr float kTutorialDelay = 0.5f;

  explicit PuzzleVegieSortController(Settings settings);

  /// The layouts, inactive, by level index.
  void SetLevels(std::vector<Ref<SortingLevel>> levels) { _levels = std::move(levels); }
  /// Puts out the level; its vegetables take their places at the next physics step.
  void Init(int levelIndex);
  void RegisterPlacesToOrganizer();
  void ControlLevel();
  void WinGame();

  /// The rules' view of the crates as they are now.
  pick_and_place::SortingBoard ToBoard() const;
  const std::vector<ObjectPlaceGroup>& ObjectPlaceGroups() const { return _currentLevel->Groups; }
  SortingLevel& CurrentLevel() const { return *_currentLevel; }
  pick_and_place::InputContainer& Input() const { return *_settings.inputContainer; }
  bool IsWon() const { return _won; }

  /// Where the last vegetable was let go.
  Ref<ObjectPlace> LastSelectedObjectPlace;

  /// A crate that has just filled with one kind, by the vegetable let go in it.
  Signal<const ObjectPlaceGroup&> GroupFilled;
  Signal<> Won;

  static inline Ref<PuzzleVegieSortController> Instance;

 private:
  void Wire(ObjectToSort& vegetable);

  Settings _settings;
  std::vector<Ref<SortingLevel>> _levels;
  Ref<SortingLevel> _currentLevel;
  bool _won = false;
};

}  // namespace zestivo::sort_peppers
