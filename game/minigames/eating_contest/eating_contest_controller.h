#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "game/framework/hosting/mini_game_manager.h"
#include "game/minigames/eating_contest/clickable_object.h"
#include "game/minigames/eating_contest/eating_contest_level.h"
#include "game/minigames/eating_contest/flow_controller.h"

namespace zestivo::eating_contest {

/// The rules. Each pair of the queue in turn asks for one of its peppers; a tap on the left or the right button before
/// its timer runs out picks one. Right picks in a row build a combo of up to four bites, and a wrong pick or a missed
/// pair breaks it. After the last pair the contest is always won.
class EatingContestController final : public Component {
 public:
  struct Settings {
    Ref<zestivo::Camera> camera;
    Ref<zestivo::Canvas> canvas;
    Ref<FlowController> flowController;
    Ref<Node> finishParticles;  ///< Activated at the end.
    Ref<ClickableObject> leftButton;
    Ref<ClickableObject> rightButton;
    std::vector<zestivo::Template<EatingContestLevel>> levels;
  };

  static constexpr int kPoints = 180;
  static constexpr float kEatDelay = 0.1f;
  static constexpr float kControlDelay = 0.4f;
  static constexpr float kFinishDelay = 2;

  explicit EatingContestController(Settings settings);

  /// The controller of the running game.
  static inline Ref<EatingContestController> Instance;

  /// Builds the layout, wrapping round the list.
  void Init(int levelIndex);
  /// Plays with that eater of the level. Throws `std::out_of_range` if it has none.
  void RegisterCharacter(int characterIndex);
  void InitAfterCharacterRegister();
  void SetFlow();
  void NextFlow();
  void Controls_Enabled();
  void Controls_Disabled();
  void OnLeftButtonClick() { Choose(TrueDirection::LeftSide); }
  void OnRightButtonClick() { Choose(TrueDirection::RightSide); }
  void OnLateForClick();
  void AnimateSequel(TrueDirection direction);
  void Eat();
  void ControlSequel();
  /// Starts the finish sequence, which runs once.
  void Finish();

  zestivo::Camera& Camera() const { return *_camera; }
  zestivo::Canvas& Canvas() const { return *_canvas; }
  zestivo::RewardedObjectActivator& RewardedObjectActivator() const { return *_currentLevel->RewardedObjectActivator; }

  const EatingContestLevel* CurrentLevel() const { return _currentLevel.Get(); }
  const CharacterController* Character() const { return _characterController.Get(); }
  const std::vector<PepperQueue>& PepperQueueList() const { return _pepperQueueList; }
  const FlowController& Flow() const { return *_flowController; }
  const ClickableObject& Button(TrueDirection side) const;
  int EatingCounter() const { return _eatingCounter; }
  int TotalCount() const { return _totalCount; }
  int ComboCount() const { return _comboCount; }
  /// A pick is taken now.
  bool AwaitsChoice() const { return _awaitsChoice; }
  /// While something covers the buttons, such as the loading screen or a popup, the pair's time stands still.
  bool IsTimerHeld() const { return _isTimerHeld; }
  bool IsFinishing() const { return _isFinishing; }

  /// A pick, or `None` for a missed pair, with whether it was right.
  Signal<TrueDirection, bool> Resolved;
  /// As the win is paid.
  Signal<> Won;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void Choose(TrueDirection side);
  bool CanBeAnswered() const;
  void HoldTimerWhileCovered();
  Routine FinishSequence();

  Ref<MiniGameManager> _manager;
  Ref<zestivo::Camera> _camera;
  Ref<zestivo::Canvas> _canvas;
  Ref<FlowController> _flowController;
  Ref<Node> _finishParticles;
  Ref<ClickableObject> _leftButton;
  Ref<ClickableObject> _rightButton;
  std::vector<zestivo::Template<EatingContestLevel>> _levels;

  Ref<EatingContestLevel> _currentLevel;
  Ref<CharacterController> _characterController;
  std::vector<PepperQueue> _pepperQueueList;
  int _eatingCounter = 0;
  int _totalCount = 0;
  int _comboCount = -1;
  bool _awaitsChoice = false;
  bool _isFinishing = false;
  bool _isTimerHeld = false;
};

}  // namespace zestivo::eating_contest
