#pragma once

#include "game/framework/hosting/mini_game_manager.h"
#include "game/ui/framework/ui_types.h"

namespace zestivo {

class FreezeFrame;

/// Hosts the one mini-game of the level, and turns its events into the static ones that the rest of the game hears.
class MiniGameSystemManager final : public Component {
 public:
  struct Settings {
    std::vector<MiniGameTemplate> templates;  ///< Of several for one kind, the first is played.
  };

  explicit MiniGameSystemManager(Settings settings) : _templates(std::move(settings.templates)) {}

  void Initialize();
  /// Null when the kind has no template.
  const MiniGameTemplate* FindTemplate(MiniGameTypes type) const;
  /// Throws `std::out_of_range` when the kind has no template.
  void StartMiniGame(MiniGameTypes type, int miniGameLevel);
  /// A finished game plays on for half a second first; any other goes at once.
  void DisposeMiniGame(bool isFinished, bool isSuccessful);
  /// False from a finish until the next mini-game starts.
  bool IsMiniGameRunning() const { return _isRunning; }

  /// The running mini-game; dead between levels.
  static inline Ref<MiniGameManager> CurrentMiniGameManager;
  static inline bool IsMultiTouchOn = true;

  static inline Signal<MiniGameTypes> FrontMicroGameStarted;
  static inline Signal<MiniGameTypes> FrontMicroGameFinished;
  static inline Signal<MiniGameTypes> EndMicroGameStarted;
  static inline Signal<MiniGameTypes> EndMicroGameFinished;
  static inline Signal<MiniGameTypes> MiniGameStarted;
  /// After disposal. The result is a list of two bools: the success, and false.
  static inline Signal<MiniGameTypes, const Value&> MiniGameFinished;
  static inline Signal<> MiniGameStartedWithHideRestartOption;
  static inline Signal<> MiniGameFinishedWithHideRestartOption;
  static inline Signal<> MiniGameRestartedWithoutOwnRestartOption;
  static inline Signal<> MiniGameRestartedWithHasOwnRestartOption;
  /// A front micro-game may still be open.
  static inline Signal<> OnAfterMiniGameActivated;
  static inline Signal<int, FeedbackType> MiniGameScored;
  static inline Signal<Vec3, Quat> MiniGameInGameKeyCollected;

 private:
  void ListenTo(MiniGameManager& game);
  void StopListeningTo(MiniGameManager& game);
  void Remove(MiniGameManager& game);

  void OnLevelDataLoaded();
  void OnLevelRestarted();
  void OnStarted();
  void OnFrontMicroGameStarted();
  void OnFrontMicroGameFinished();
  void OnScored(int amount, FeedbackType feedback);
  void OnFinished(bool isSuccessful, const Table& parameters);
  void OnRestartedInternally();
  void OnChestRoomOpening(const ILightAndShadowSettingsOverridable& chestRoom);
  void OnChestRoomClosed();

  std::vector<MiniGameTemplate> _templates;
  std::optional<SceneLighting> _lighting;
  Ref<FreezeFrame> _freezeFrame;
  std::vector<OverlayTypes> _overlaysClosedForChestRoom;
  bool _isRunning = false;
};

}  // namespace zestivo
