/*
 * Holds the state of a round that the other parts share: the counters, the peppers and the signals
 * that announce each turn of the game. The manager and the flying pepper both work on it directly,
 * the latter through Instance.
 */
#pragma once

#include "engine/ui/text_3d.h"
#include "game/framework/hosting/mini_game_manager.h"
#include "game/minigames/throw_halo/throw_halo_input_handler.h"
#include "game/minigames/throw_halo/throw_halo_throw_controller.h"

namespace zestivo::throw_halo {

/// Counts throws and hits, and decides after each throw how the game goes on.
class ThrowHaloController final : public Component {
 public:
  struct Settings {
    Ref<ThrowHaloInputHandler> inputHandler;
    Ref<ThrowHaloThrowController> throwController;
    Ref<GameplayController> gamePlay;
    std::vector<Ref<Node>> objectToThrowList;  ///< One pepper for each throw, in order.
    Ref<Text3D> text;
  };

  explicit ThrowHaloController(Settings settings);

  void Init(int charCount);
  void Control_Activate();
  void Control_DeActivate();
  void GetScore();
  void LoseScore();
  // Returns without waiting for the verdict, which may come a second later.
  void ConditionControl() { StartRoutine(ConditionControlLate()); }
  Routine ConditionControlLate();

  /// Throws `std::out_of_range` when all are thrown.
  Node& WaitingPepper() const { return *ObjectToThrowList.at(ThrowCounter); }

  // Set on creation, so if two controllers exist, the later one receives the hits.
  static inline Ref<ThrowHaloController> Instance;

  // Not set by the constructor: ThrowHaloMinigameManager fills it in, and scoring needs it.
  Ref<MiniGameManager> Manager;
  Ref<ThrowHaloInputHandler> InputHandler;
  Ref<ThrowHaloThrowController> ThrowController;
  Ref<GameplayController> GamePlay;
  std::vector<Ref<Node>> ObjectToThrowList;
  int SuccessThrowTarget = 0;
  // Both the number of finished throws and the index of the waiting pepper.
  int ThrowCounter = 0;
  int SuccessThrowCounter = 0;
  bool isGameOver = false;

  Signal<> ReadyToThrow;
  Signal<> TargetReached;
  Signal<> PeppersRanOut;

 private:
  void OnCreate() override { Instance = this; }

  Ref<Text3D> _text;
};

}  // namespace zestivo::throw_halo
