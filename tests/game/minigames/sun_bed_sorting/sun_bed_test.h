/*
 * Plays the sorting game through touches and records what it reports. Play must come first: it
 * boots the host, finds the running game and connects the lists of scores, finishes and haptics
 * that tests compare. Press, MoveTo and Lift turn world points into screen points and run frames
 * after each touch; Carry and Solve are built from them.
 */
#pragma once

#include "engine/input/pointer_router.h"
#include "engine/platform/haptics.h"
#include "game/minigames/sun_bed_sorting/sun_bed_sorting_mini_game_manager.h"
#include "game/minigames/sun_bed_sorting/template.h"
#include "tests/support/game/framework_test.h"

namespace zestivo::sun_bed_sorting {

/// A beach of the real game in the real host, played with a finger on the screen.
class SunBedTest : public FrameworkTest {
 protected:
  void Play(int variant) {
    content.miniGames = {Template()};
    SetOrder(NameOf(LevelIdOf(MiniGameTypes::SortPeppers, variant)));
    Boot();
    RunSeconds(3);
    // The cast is to a reference, so a different running game throws std::bad_cast here instead of
    // failing later in a helper.
    game = dynamic_cast<SunBedSortingMiniGameManager&>(*MiniGameSystemManager::CurrentMiniGameManager);
    game->Scored.Connect([this](int points, FeedbackType) { scores.push_back(points); });
    game->Finished.Connect([this](bool won, const Table&) { finishes.push_back(won); });
    Haptics::Get().Played.Connect([this](const HapticEffect& effect) { haptics.push_back(effect.kind); });
  }

  SunBedSortingController& Controller() const { return game->Controller(); }
  pick_and_place::SortingBoard Now() const { return Controller().ToBoard(); }
  ObjectPlace& PlaceAt(int index) const { return *Controller().ObjectPlaces().at(index); }
  // The place must be taken. A carried pepper changes occupancy before it is dropped, so fetch its
  // reference before moving it.
  SunBedPiece& In(int index) const { return PlaceAt(index).Occupant->GetNode().Get<SunBedPiece>(); }

  Vec2 OnScreen(Vec3 world) const { return Vec2(game->MiniGameCamera().WorldToScreen(world)); }
  static Vec3 MiddleOf(const SunBedPiece& pepper) { return pepper.Piece().Model().Child(0).Child(0).Position(); }

  void Press(Vec3 world, int finger = 0) {
    // The last point of each finger is kept, so that Lift releases where the finger really is.
    _fingers[finger] = OnScreen(world);
    PointerRouter::Press(finger, _fingers[finger]);
    RunFrames();
  }
  void MoveTo(Vec3 world, double seconds, int finger = 0) {
    _fingers[finger] = OnScreen(world);
    PointerRouter::Move(finger, _fingers[finger]);
    RunSeconds(seconds);
  }
  void Lift(int finger = 0) {
    PointerRouter::Release(finger, _fingers[finger]);
    RunFrames();
  }
  /// Takes the pepper on that bed over to the other, waits there and lets go.
  void Carry(int from, int to, double wait = 0.3) {
    Press(MiddleOf(In(from)));
    MoveTo(PlaceAt(to).Anchor().Position(), wait);
    Lift();
  }
  /// Plays the board's solution to its end, as a patient player would.
  void Solve() {
    // The solution is worked out once, from the board before the first move, so its moves must be
    // played in order.
    for (const auto& [from, to] : Now().Solution()) {
      Carry(from, to);
      // The pepper lands before the next one is pressed.
      RunSeconds(0.4);
    }
  }

  Ref<SunBedSortingMiniGameManager> game;
  std::vector<int> scores;
  std::vector<bool> finishes;
  std::vector<HapticKind> haptics;

 private:
  // Room for fingers 0 and 1 only; the index is not checked.
  std::array<Vec2, 2> _fingers{};
};

}  // namespace zestivo::sun_bed_sorting
