#pragma once

#include <vector>

#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "game/framework/hosting/mini_game_manager.h"
#include "game/minigames/blend_game/blend_game_level.h"
#include "game/minigames/blend_game/interactable.h"

namespace zestivo::blend_game {

/// The rules. While a finger is held the current food sinks onto the blade, whose `ColliderPart`s cut it down; a
/// used-up food gives way to the next, and the last one wins the level.
class BlendGameController final : public Component {
 public:
  struct Settings {
    Ref<zestivo::Camera> camera;
    Ref<zestivo::Canvas> canvas;
    Ref<blend_game::Interactable> interactable;  ///< Its node is active only while the game can be played.
    float moveDownSpeed = 1;                     ///< Units a second.
    std::vector<zestivo::Template<BlendGameLevel>> levels;
  };

  explicit BlendGameController(Settings settings)
      : Camera(settings.camera),
        Canvas(settings.canvas),
        _interactable(settings.interactable),
        _moveDownSpeed(settings.moveDownSpeed),
        _levels(std::move(settings.levels)) {}

  static inline Ref<BlendGameController> Instance;

  /// Builds that layout, without wrapping round: throws `std::out_of_range` past the last.
  void Init(int levelIndex);
  void Controls_Enable();
  void Controls_Disable();
  void OnButtonDown();
  void OnButtonUp();
  void MoveDownBlendObject();
  /// A food has been cut.
  void OnBlend();
  /// The current food is used up.
  void OnBlendObjectFinish();
  void Next();
  void Finish();
  MeshRenderer& GetLiquidBlendShape(int id) const;
  void ActivateParticleObjects(int id) const;

  bool Finished() const { return _finished; }
  bool ButtonDown() const { return _buttonDown; }
  const BlendGameLevel* CurrentLevel() const { return _currentLevel.Get(); }
  const BlendObject* CurrentBlendObject() const { return _currentBlendObject.Get(); }
  int CurrentBlendObjectIndex() const { return _currentBlendObjectIndex; }
  float MoveDownSpeed() const { return _moveDownSpeed; }

  Ref<zestivo::Camera> Camera;
  Ref<zestivo::Canvas> Canvas;

  /// Every frame.
  Signal<> Updated;
  /// With the index of the food that has just come up.
  Signal<int> BlendObjectShown;
  /// As the win is paid.
  Signal<> Won;

 private:
  void OnCreate() override;
  void OnUpdate() override { Updated.Raise(); }

  void ShowBlendObject(int index);
  Routine FinishRoutine();

  Ref<MiniGameManager> _manager;
  Ref<blend_game::Interactable> _interactable;
  float _moveDownSpeed;
  std::vector<zestivo::Template<BlendGameLevel>> _levels;
  Ref<BlendGameLevel> _currentLevel;
  int _currentBlendObjectIndex = 0;
  Ref<BlendObject> _currentBlendObject;
  bool _readyToMoveDown = false;
  bool _finished = false;
  bool _buttonDown = false;
};

}  // namespace zestivo::blend_game
