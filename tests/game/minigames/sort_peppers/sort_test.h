#pragma once

#include "engine/input/pointer_router.h"
#include "engine/platform/haptics.h"
#include "game/minigames/sort_peppers/puzzle_vegie_sort_mini_game_manager.h"
#include "game/minigames/sort_peppers/template.h"
#include "tests/support/game/framework_test.h"

namespace zestivo::sort_peppers {

/// A level of the real game in the real host, played with a finger on the screen.
class SortTest : public FrameworkTest {
 protected:
  void Play(int variant) {
    content.miniGames = {Template()};
    SetOrder(NameOf(LevelIdOf(MiniGameTypes::SortPeppers, variant)));
    Boot();
    RunSeconds(3);
    game = dynamic_cast<PuzzleVegieSortMiniGameManager&>(*MiniGameSystemManager::CurrentMiniGameManager);
    game->Scored.Connect([this](int points, FeedbackType) { scores.push_back(points); });
    game->Finished.Connect([this](bool won, const Table&) { finishes.push_back(won); });
    Haptics::Get().Played.Connect([this](const HapticEffect& effect) { haptics.push_back(effect.kind); });
  }

  PuzzleVegieSortController& Controller() const { return game->Controller(); }
  pick_and_place::SortingBoard Now() const { return Controller().ToBoard(); }
  /// The places, crate by crate.
  std::vector<Ref<ObjectPlace>> Places() const {
    std::vector<Ref<ObjectPlace>> places;
    for (const ObjectPlaceGroup& group : Controller().ObjectPlaceGroups()) {
      places.insert(places.end(), group.ObjectPlaceTriggers.begin(), group.ObjectPlaceTriggers.end());
    }
    return places;
  }
  ObjectPlace& PlaceAt(int index) const { return *Places().at(index); }
  ObjectToSort& In(int index) const { return *PlaceAt(index).Occupant; }

  Vec2 OnScreen(Vec3 world) const { return Vec2(game->MiniGameCamera().WorldToScreen(world)); }
  static Vec3 MiddleOf(const ObjectToSort& vegetable) { return vegetable.Model().Child(0).Position(); }

  /// Takes the vegetable in that place over to the other, waits there and lets go.
  void Carry(int from, int to, double wait = 0.3) {
    PointerRouter::Press(0, OnScreen(MiddleOf(In(from))));
    RunFrames();
    _finger = OnScreen(PlaceAt(to).Anchor().Position());
    PointerRouter::Move(0, _finger);
    RunSeconds(wait);
    PointerRouter::Release(0, _finger);
    RunFrames();
  }

  /// Carries one vegetable along each move of the board's solution but the last.
  void PlayAllButTheLastMove() {
    const auto moves = Now().Solution();
    for (size_t i = 0; i + 1 < moves.size(); ++i) {
      Carry(moves[i].first, moves[i].second);
      RunSeconds(0.4);
    }
  }

  Ref<PuzzleVegieSortMiniGameManager> game;
  std::vector<int> scores;
  std::vector<bool> finishes;
  std::vector<HapticKind> haptics;

 private:
  Vec2 _finger{0};
};

}  // namespace zestivo::sort_peppers
