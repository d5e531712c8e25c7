#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/trail.h"
#include "engine/animation/tween.h"
#include "engine/core/signal.h"
#include "engine/physics2d/contact_listener_2d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "game/framework/interface/easy_tutorial_handler.h"

namespace zestivo::hot_balls {

class HotBallsMiniGameManager;
class CameraController;

/// A ball of the level. A hot one makes every ball that it touches hot.
class Ball final : public Component, public ContactListener2D {
 public:
  struct Settings {
    bool collected = false;
    Ref<MeshRenderer> renderer;
    Ref<Trail> trailRenderer;
    Material collectedDropMat;
  };

  explicit Ball(Settings settings) : _settings(std::move(settings)), collected(_settings.collected) {}

  void Collected();
  bool IsCollected() const { return collected; }
  /// Stops it and shrinks it away.
  void Close(float seconds);

  /// It has just turned hot.
  Signal<> BecameHot;

 private:
  void OnStart() override;
  void OnCollisionEnter2D(const Contact2D& contact) override;

  Settings _settings;
  bool collected;
};

/// One layout: its camera positions, its balls and the characters that act when the balls arrive.
class Level final : public Component {
 public:
  Ref<Node> cameraStartTransform;
  Ref<Node> cameraEndTransform;
  std::vector<Ref<Animator>> finishAnimators;
  std::string finishAnimatorKey = "Cook";
  std::vector<Ref<Ball>> _balls;
  /// Shows where to dig first, as the level starts.
  Ref<EasyTutorialHandler> digHint;

  void CloseAllBalls();
};

/// Carries the game's camera down after the hot balls, and to the end view once the first ball is in.
class CameraController final : public Component {
 public:
  static constexpr float kFinishMoveSeconds = 0.35f;

  struct Settings {
    Ref<Camera> miniGameCamera;
    float cameraLerpSpeed = 3;
  };

  explicit CameraController(const Settings& settings)
      : miniGameCamera(settings.miniGameCamera), cameraLerpSpeed(settings.cameraLerpSpeed) {}

  void Init(Vec3 startPosition);
  /// Only ever lowers the target.
  void UpdateCamPos(float targetYPos);
  void StopCamera();
  void MoveCameraSmooth();

  Ref<Camera> miniGameCamera;
  float cameraLerpSpeed;
  Vec3 TargetPosition() const { return _targetCamPos; }
  bool IsInFinishMove() const { return _finishMove; }

  Signal<> CameraUpdate;

 private:
  void OnUpdate() override { CameraUpdate.Raise(); }

  Vec3 _targetCamPos{0};
  bool _finishMove = false;
  bool _subscribed = false;
  Tween _finishTween;
};

/// The rules: a level at a time, the finish check after each arrival, and the win.
class HotBallsController final : public Component {
 public:
  static constexpr int kWinPoints = 90;
  static constexpr float kWinDelay = 1;
  static constexpr float kCloseSeconds = 0.2f;
  static constexpr float kFinishDelay = 2;
  static constexpr float kScoreCooldown = 0.45f;
  static constexpr float kHintDelay = 0.5f;

  struct Settings {
    Ref<Canvas> miniGameCanvas;
    std::vector<zestivo::Template<Level>> levels;
    float controlFinishConditionAfterBallDrop = 5;
  };

  explicit HotBallsController(Settings settings);

  void Init(int levelIndex);
  void OnObjectCollect();
  void OnObjectCollectFail();
  void Win();
  /// For scenes: at most once every `kScoreCooldown` seconds.
  void GainScore(int amount);

  HotBallsMiniGameManager& Manager() const;
  CameraController& GetCameraController() const { return GetNode().Get<CameraController>(); }
  int LevelCount() const { return static_cast<int>(levels.size()); }
  bool HasFinished() const { return _finished; }

  static inline Ref<HotBallsController> Instance;

  Ref<Canvas> miniGameCanvas;
  std::vector<zestivo::Template<Level>> levels;
  float controlFinishConditionAfterBallDrop;
  Ref<Level> currentLevel;

  /// A ball reached the collect area; hot or not.
  Signal<bool> BallArrived;
  /// The balls are gone and the points are in.
  Signal<> Won;

 private:
  void OnCreate() override { Instance = this; }
  void RestartFinishCheck();
  Routine FinishCheck();
  Routine WinSequence();

  bool _finished = false;
  bool _finishAnimStarted = false;
  bool _isScoreGaining = false;
  RoutineId _finishCheck{};
};

/// Where balls end the level: the first thing in ends the camera's following, and each ball arms the finish check.
class CollectAreaTrigger final : public Component, public ContactListener2D {
 private:
  void OnTriggerEnter2D(Collider2D& other) override;
};

/// A marker down the level: the camera follows a hot ball that passes it.
class CameraMoveTrigger final : public Component, public ContactListener2D {
 private:
  void OnTriggerEnter2D(Collider2D& other) override;
};

/// Balls that reach it stop and shrink away.
class FinishScaleTrigger final : public Component, public ContactListener2D {
 public:
  static constexpr float kShrinkSeconds = 0.4f;

 private:
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace zestivo::hot_balls
