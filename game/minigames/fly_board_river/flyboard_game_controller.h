#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/framework/hosting/mini_game_manager.h"
#include "game/minigames/fly_board_river/player_character.h"

namespace zestivo::fly_board_river {

/// The ride's rules: the first press sets off, each score marker flown through pays, an obstacle ends the ride as
/// lost, and the finish line wins it.
class FlyboardGameController final : public Component {
 public:
  static constexpr int kMarkerScore = 20;
  /// From the crash to the loss, for the crash to be seen.
  static constexpr float kFailPause = 1.5f;
  static constexpr float kShakeDegrees = 2;
  static constexpr float kShakePeriod = 0.42f;
  static constexpr float kShakeFade = 1.6f;

  enum class Phase { Waiting, Riding, Failed, Finished };

  struct Settings {
    Ref<Camera> miniGameCamera;
    Ref<Canvas> miniGameCanvas;
    Ref<MiniGameManager> miniGame;
    Ref<PlayerCharacter> playerCharacter;
    /// The ride's speed for each level index.
    std::vector<int> levelSpeeds;
    Ref<Node> finishParticle;  ///< Inactive until the rider nears the line.
  };

  explicit FlyboardGameController(Settings settings) : _settings(std::move(settings)) {}

  static inline Ref<FlyboardGameController> Instance;

  Camera& MiniGameCamera() const { return *_settings.miniGameCamera; }
  Canvas* MiniGameCanvas() const { return _settings.miniGameCanvas.Get(); }
  PlayerCharacter& Player() const { return *_settings.playerCharacter; }
  const std::vector<int>& LevelSpeeds() const { return _settings.levelSpeeds; }
  Phase CurrentPhase() const { return _phase; }

  /// For a template that makes the manager after the controller.
  void SetMiniGame(MiniGameManager& game) { _settings.miniGame = game; }

  /// Throws `std::out_of_range` for a level without a speed.
  void Init(int levelIndex);
  void StartTheGame();
  void Fail();
  void GetScore();
  void Finish();
  void CameraShake();
  void ShowFinishParticle();
  /// Sets off again from near the end of the river.
  void Retry();

  /// What the set shows the player.
  Signal<> Started;
  Signal<> Scored;
  Signal<> Crashed;
  Signal<> Won;

  /// Of the camera's shake now, in degrees.
  float ShakeAmount() const { return _shakeAmount; }

 private:
  void OnCreate() override { Instance = this; }
  Routine LoseAfterPause();

  Settings _settings;
  Phase _phase = Phase::Waiting;
  float _shakeAmount = 0;
  Tween _shake;
  Tween _shakeFade;
};

}  // namespace zestivo::fly_board_river
