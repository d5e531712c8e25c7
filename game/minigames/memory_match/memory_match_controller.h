#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "game/framework/hosting/mini_game_manager.h"
#include "game/minigames/memory_match/memory_match_level.h"

namespace zestivo::memory_match {

/// The rules. Every card of the board opens for a moment at the start; then each tap opens one, and a second open card
/// is compared with the first: a pair flies to the eater, who eats it, and a wrong pair shakes and closes. The game is
/// won when the last pair is eaten, and pays nothing of its own.
class MemoryMatchController final : public Component {
 public:
  struct Settings {
    Ref<zestivo::Camera> camera;
    Ref<zestivo::Canvas> canvas;
    std::vector<zestivo::Template<MemoryMatchLevel>> levels;
    Ref<Node> finalTargetPoint;      ///< Where matched objects fly.
    Ref<Node> finishParticleObject;  ///< Activated at the end.
  };

  static constexpr float kInputDelay = 3.5f;
  static constexpr float kWrongDelay = 0.25f;
  static constexpr float kWrongShowSeconds = 0.4f;
  static constexpr float kWrongSettleSeconds = 0.1f;
  static constexpr float kMatchDelay = 0.2f;
  static constexpr float kShrinkSeconds = 1;
  static constexpr float kFlySeconds = 0.7f;
  static constexpr float kEatSeconds = 0.75f;
  static constexpr float kFinishDelay = 0.75f;
  static constexpr float kFinishSeconds = 1.6f;
  static constexpr int kGuideFrames = 120;
  static constexpr float kGuideScale = 1.2f;
  static constexpr float kGuideSeconds = 0.15f;

  explicit MemoryMatchController(Settings settings);

  /// The controller of the running game.
  static inline Ref<MemoryMatchController> Instance;

  /// Builds the board, wrapping round the list, and starts the preview. Throws `std::out_of_range` without levels.
  void Init(int levelIndex);
  void OpenBlock(MemoryMatchBlock& block);
  void ControlMatchBlocks(MemoryMatchBlock& first, MemoryMatchBlock& second);
  void ControlWinCondition();
  void MatchAnimation(MemoryMatchBlock& first, MemoryMatchBlock& second);
  void RemainBlocks_Input_Activate();
  void RemainBlocks_Input_DeActivate();
  void ShowGuide();
  void ShowGuide_Activate();
  void ShowGuide_DeActivate();

  zestivo::Camera& Camera() const { return *_camera; }
  /// Empty: the board needs no canvas of its own.
  Ref<zestivo::Canvas> Canvas() const { return _canvas; }
  const MemoryMatchLevel* CurrentLevel() const { return _currentLevel.Get(); }
  Animator& FinalTargetAnimator() const { return _currentLevel->CharacterAnimator(); }
  const std::vector<Ref<Node>>& AnimatorSelectedTransforms() const { return _currentLevel->AnimatorSelectedTransforms; }
  bool IsShowGuideEnabled() const { return _showGuideEnabled; }
  /// Nothing covers the middle of the board.
  bool IsBoardInSight() const;

  /// The cards open and not yet compared: at most one between taps.
  std::vector<Ref<MemoryMatchBlock>> OpenedBlocks;
  /// The cards not yet matched, in the board's order.
  std::vector<Ref<MemoryMatchBlock>> RemainBlocks;
  /// Once a frame.
  Signal<> OnUpdated;
  /// As a pair is found, and as a wrong pair begins to shake.
  Signal<MemoryMatchBlock&, MemoryMatchBlock&> Matched;
  Signal<MemoryMatchBlock&, MemoryMatchBlock&> Mismatched;
  /// As the finish plays.
  Signal<> Won;

 private:
  void OnCreate() override;
  void OnUpdate() override { OnUpdated.Raise(); }
  Routine Preview();
  Routine Mismatch(Ref<MemoryMatchBlock> first, Ref<MemoryMatchBlock> second);
  Routine Match(Ref<MemoryMatchBlock> first, Ref<MemoryMatchBlock> second);
  Routine Win();

  Ref<MiniGameManager> _manager;
  Ref<zestivo::Camera> _camera;
  Ref<zestivo::Canvas> _canvas;
  std::vector<zestivo::Template<MemoryMatchLevel>> _levels;
  Ref<Node> _finalTargetPoint;
  Ref<Node> _finishParticleObject;

  Ref<MemoryMatchLevel> _currentLevel;
  int _showGuideCounter = 0;
  bool _showGuideEnabled = false;
};

}  // namespace zestivo::memory_match
