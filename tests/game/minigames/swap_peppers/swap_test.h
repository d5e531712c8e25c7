#pragma once

#include "engine/input/pointer_router.h"
#include "engine/platform/haptics.h"
#include "game/minigames/swap_peppers/swap_peppers_minigame.h"
#include "game/minigames/swap_peppers/template.h"
#include "tests/support/game/framework_test.h"

namespace zestivo::swap_peppers {

/// A level of the real game in the real host, played with a finger on the screen.
class SwapTest : public FrameworkTest {
 protected:
  void Play(int variant) {
    content.miniGames = {Template()};
    SetOrder(NameOf(LevelIdOf(MiniGameTypes::SwapPeppers, variant)));
    Boot();
    RunSeconds(3);
    game = dynamic_cast<SwapPeppersMinigame&>(*MiniGameSystemManager::CurrentMiniGameManager);
    game->Scored.Connect([this](int points, FeedbackType) { scores.push_back(points); });
    game->Finished.Connect([this](bool won, const Table&) { finishes.push_back(won); });
    Haptics::Get().Played.Connect([this](const HapticEffect& effect) { haptics.push_back(effect.kind); });
  }

  SwapPeppersGameplay& Level() const { return game->GamePlay(); }
  Board Now() const { return Level().ToBoard(); }

  /// The pepper in that slot, counted rope by rope.
  SwapPeppersPepperMovement& In(int slot) const {
    Node& node = *Level().Slots().at(slot);
    for (int i = 0; i < node.ChildCount(); ++i) {
      if (auto* movement = node.Child(i).Find<SwapPeppersPepperMovement>()) return *movement;
    }
    throw std::out_of_range("The slot is empty");
  }

  /// The first pair of free peppers that each belong on the other's rope.
  std::pair<int, int> TradingPair(const Board& board, int after = -1) const {
    for (int a = after + 1; a < std::ssize(board.ropes); ++a) {
      for (int b = a + 1; b < std::ssize(board.ropes); ++b) {
        if (board.CanSwap(a, b) && board.peppers[a] == board.ropes[b] && board.peppers[b] == board.ropes[a]) {
          return {a, b};
        }
      }
    }
    throw std::logic_error("No two peppers trade places");
  }

  Vec2 OnScreen(Vec3 world) const { return game->MiniGameCamera().WorldToScreen(world); }
  /// On the drag plane, right above.
  static Vec3 Above(const Node& node) {
    return {node.Position().x, SwapPeppersPepperMovement::kPositionY, node.Position().z};
  }

  void Press(const Node& pepper) {
    _finger = OnScreen(pepper.Position());
    PointerRouter::Press(0, _finger);
    RunFrames();
  }
  void MoveTo(Vec3 world, double seconds = 0.3) {
    _finger = OnScreen(world);
    PointerRouter::Move(0, _finger);
    RunSeconds(seconds);
  }
  void Lift() {
    PointerRouter::Release(0, _finger);
    RunFrames();
  }
  /// Carries one pepper over another and lets go.
  void DropOnto(int from, int onto, double seconds = 0.3) {
    Press(In(from).GetNode());
    MoveTo(Above(In(onto).GetNode()), seconds);
    Lift();
  }

  /// Every slot holds exactly one pepper.
  bool IsOnePepperInEachSlot() const {
    return std::ranges::all_of(Level().Slots(), [](const Ref<Node>& slot) {
      int peppers = 0;
      for (int i = 0; i < slot->ChildCount(); ++i) peppers += slot->Child(i).Find<SwapPeppersPepper>() != nullptr;
      return peppers == 1;
    });
  }

  Ref<SwapPeppersMinigame> game;
  std::vector<int> scores;
  std::vector<bool> finishes;
  std::vector<HapticKind> haptics;

 private:
  Vec2 _finger{0};
};

}  // namespace zestivo::swap_peppers
