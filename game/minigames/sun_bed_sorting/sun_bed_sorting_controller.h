#pragma once

#include <functional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/minigames/shared/pick_and_place/object_to_sort.h"
#include "game/minigames/shared/pick_and_place/sorting_board.h"
#include "game/minigames/sun_bed_sorting/levels.h"

namespace zestivo::sun_bed_sorting {

using pick_and_place::ObjectPlace;

/// A pepper on the beach: its colour and the animator of its body, beside the kit's piece that carries it.
class SunBedPiece final : public Component {
 public:
  struct Settings {
    Ref<pick_and_place::ObjectToSort> piece;
    Ref<Animator> modelAnimator;  ///< With the triggers "Done" and "Placed".
  };

  explicit SunBedPiece(Settings settings) : _settings(std::move(settings)) {}

  /// Rests in the place from now on, of that colour.
  void Init(ObjectToSortType objectType, ObjectPlace& startPlace);

  pick_and_place::ObjectToSort& Piece() const { return *_settings.piece; }
  Animator& ModelAnimator() const { return *_settings.modelAnimator; }
  ObjectToSortType Type() const { return _objectToSortType; }
  /// Its group has locked in: it can no longer be taken up.
  bool IsPlacedRight() const { return !_settings.piece->IsInteractable; }
  void LockIn();

 private:
  Settings _settings;
  ObjectToSortType _objectToSortType = ObjectToSortType::Red;
};

class SunBedSortingController;

/// The three places of one group. A group whose places hold three peppers of one colour locks them in and scores.
class ObjectPlaceControl final : public Component {
 public:
  struct Settings {
    std::vector<Ref<ObjectPlace>> objectsInPlaces;
    Ref<SunBedSortingController> controller;
  };

  static constexpr int kScore = 50;

  explicit ObjectPlaceControl(Settings settings) : _settings(std::move(settings)) {}

  void Control();
  const std::vector<Ref<ObjectPlace>>& Places() const { return _settings.objectsInPlaces; }

 private:
  void OnEnable() override;
  void OnDestroy() override;

  Settings _settings;
};

class SunBedSortingMiniGameManager;

/// One beach: its twelve beds, their four groups and the pieces put out on them.
class BeachBoard final : public Component {
 public:
  struct Settings {
    std::vector<Ref<ObjectPlace>> objectPlaces;
    std::vector<Ref<ObjectPlaceControl>> groups;
    SunBedSortingLevel level;
  };

  explicit BeachBoard(Settings settings) : _settings(std::move(settings)) {}

  /// The beds, group by group.
  const std::vector<Ref<ObjectPlace>>& Places() const { return _settings.objectPlaces; }
  const std::vector<Ref<ObjectPlaceControl>>& Groups() const { return _settings.groups; }
  const SunBedSortingLevel& Level() const { return _settings.level; }

 private:
  Settings _settings;
};

/// Peppers of three colours are carried between sun beds until each group of three beds holds one colour. A group
/// that does locks in and pays; once every pepper is locked in, the level is won.
class SunBedSortingController final : public Component {
 public:
  /// Makes a pepper of that colour on the beach, at the point.
  using Prefab = std::function<SunBedPiece&(Node& parent, ObjectToSortType type, Vec3 at)>;

  struct Settings {
    Ref<SunBedSortingMiniGameManager> manager;
    Ref<Camera> miniGameCamera;
    Prefab objectToSortPrefab;
    Material ghostMat;       ///< A free place.
    Material ghostPlaceMat;  ///< The place that the held piece has claimed.
  };

  static constexpr float kWinSeconds = 1;

  explicit SunBedSortingController(Settings settings);

  void SetLevels(std::vector<Ref<BeachBoard>> boards) { _boards = std::move(boards); }
  /// Puts out the pieces of that level on its beds, and checks the board.
  void Init(int levelIndex);
  void ControlLevel();
  void GetScore(int score);
  void Win();

  const std::vector<Ref<SunBedPiece>>& ObjectToSorts() const { return _objectToSorts; }
  const std::vector<Ref<ObjectPlace>>& ObjectPlaces() const { return _board->Places(); }
  BeachBoard& Board() const { return *_board; }
  /// The rules' view of the beds as they are now.
  pick_and_place::SortingBoard ToBoard() const;
  bool ControlLevelFinished() const { return _controlLevelFinished; }
  bool IsWon() const { return _won; }

  /// Each group runs its check.
  Signal<> ControlPlacements;
  /// A group has just locked in.
  Signal<const ObjectPlaceControl&> GroupLocked;
  Signal<> Won;

  static inline Ref<SunBedSortingController> Instance;

 private:
  void Wire(SunBedPiece& piece);
  void SetGhost(ObjectPlace& place, const Material& material) const;

  Settings _settings;
  std::vector<Ref<BeachBoard>> _boards;
  Ref<BeachBoard> _board;
  std::vector<Ref<SunBedPiece>> _objectToSorts;
  bool _controlLevelFinished = true;
  bool _won = false;
};

}  // namespace zestivo::sun_bed_sorting
