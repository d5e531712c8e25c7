#pragma once

#include "game/art/cache.h"
#include "game/framework/hosting/mini_game_manager.h"
#include "game/framework/hosting/set_aside_overlays.h"
#include "game/framework/hosting/warm_up_queue.h"

namespace zestivo {

class FreezeFrame;

/// Hosts the one mini-game of the level, and turns its events into the static ones that the rest of the game hears.
///
/// Each kind of game owns what the art caches make while its template builds, warms up or plays. Its art is let go
/// once neither the level on screen nor the next one is of that kind, and while a level plays, the next level's game
/// warms up, a little in each frame.
class MiniGameSystemManager final : public Component {
 public:
  struct Settings {
    std::vector<MiniGameTemplate> templates;  ///< Of several for one kind, the first is played.
    WarmUpQueue::Settings warmUps;
  };

  explicit MiniGameSystemManager(Settings settings)
      : _templates(std::move(settings.templates)), _warmUpSettings(settings.warmUps) {}

  void Initialize();
  /// Null when the kind has no template.
  const MiniGameTemplate* FindTemplate(MiniGameTypes type) const;
  const std::vector<MiniGameTemplate>& Templates() const { return _templates; }
  /// Throws `std::out_of_range` when the kind has no template.
  void StartMiniGame(MiniGameTypes type, int miniGameLevel);
  /// A finished game plays on for half a second first; any other goes at once.
  void DisposeMiniGame(bool isFinished, bool isSuccessful);
  /// False from a finish until the next mini-game starts.
  bool IsMiniGameRunning() const { return _play.has_value(); }

  /// What a kind of game makes in the art caches belongs to this owner.
  static art::Owner OwnerOf(MiniGameTypes type) { return 1 + static_cast<int>(type); }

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
  void OnCreate() override;

  void ListenTo(MiniGameManager& game);
  void Remove(MiniGameManager& game);
  void RemoveFinished(MiniGameManager& game, bool isSuccessful);

  /// Before `type` starts: lets go of the art of the kinds that are not coming, and warms up the next level's.
  void PlanArt(MiniGameTypes type, int miniGameLevel);
  /// In the next frame, when the trees of the last game are gone.
  Routine ReleaseArtNotComing();

  void OnLevelDataLoaded();
  void OnLevelRestarted();
  void OnStarted(MiniGameManager& game);
  void OnChestRoomOpening(const ILightAndShadowSettingsOverridable& chestRoom);
  void OnChestRoomClosed();

  std::vector<MiniGameTemplate> _templates;
  std::optional<SceneLighting> _lighting;
  Ref<FreezeFrame> _freezeFrame;
  WarmUpQueue::Settings _warmUpSettings;
  Ref<WarmUpQueue> _warmUps;
  /// The kinds whose warm-up has run, or is under way, since their art was last let go.
  std::set<MiniGameTypes> _warmedUp;
  /// The kinds of the level on screen and of the next.
  std::set<MiniGameTypes> _coming;
  /// While a game is built and played, what the caches make belongs to it.
  std::optional<art::OwnerScope> _artOfGameOnScreen;
  SetAsideOverlays _overlays;
  /// Exists while the mini-game is being played. The listeners that must not outlast that end with it.
  std::optional<Object> _play;
};

}  // namespace zestivo
