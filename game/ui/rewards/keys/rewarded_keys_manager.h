#pragma once

#include <functional>

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "game/framework/hosting/lighting.h"

namespace zestivo {

class ChestOpeningMetaMiniGameManager;
class Floating3DRewardedKeyBubbleUIElement;

/// Offers one key in each level that uses them, and opens the chest room over the stopped game at the third.
class RewardedKeysManager final : public Component {
 public:
  static constexpr int kKeysForChestRoom = 3;
  /// From the start of the room's opening or closing to the change of picture.
  static constexpr float kTransitionSeconds = 0.5f;
  /// The preference that marks the level's key as taken. It outlasts a restart.
  static constexpr const char* THISLEVELCOLLECTEDKEYCOUNT = "THISLEVELCOLLECTEDKEYCOUNT";

  struct Settings {
    Ref<zestivo::ChestOpeningMetaMiniGameManager> chestRoom;
  };

  explicit RewardedKeysManager(Settings settings) : _heavenChestRoom(settings.chestRoom) {}

  void Initialize();
  /// Offers the floating key again, if this level still has one to give.
  void ReopenKeyLayer();
  /// Hands over a key that is still floating. If that is the third, `onChecked` waits for the chest room to close.
  static void CheckKeysAndDo(std::function<void()> onChecked);

  static bool IsThisLevelCollected() { return CollectedKeyCountOnThisLevel() > 0; }
  static int CollectedKeyCountOnThisLevel();
  static bool ThisLevelKeysAreEnabled();
  /// Null until the room has first opened.
  static zestivo::ChestOpeningMetaMiniGameManager* ChestOpeningMetaMiniGameManager();

  // What chests that were opened with keys have paid since the game started.
  static int SessionScoreOnlyNonRewarded() { return _sessionScore; }
  static int SessionSecondaryScoreOnlyNonRewarded() { return _sessionSecondaryScore; }

  /// A collected key was sent to its slot.
  static inline Signal<> BubblePopped;
  /// The first thing that happens when the chest room opens.
  static inline Signal<> RewardedGameOpening;
  static inline Signal<> RewardedGameOpened;
  /// Carries the chest room, once the mini-game's camera and canvas are off.
  static inline Signal<const ILightAndShadowSettingsOverridable&> ChestMiniGameOpening;
  static inline Signal<> RewardedGameClosed;

 private:
  void OnLevelSessionStarted();
  void OfferKey();
  void OnRewardedKeyBubblePopped(Floating3DRewardedKeyBubbleUIElement& bubble);
  void OnMiniGameInGameKeyCollected(Vec3 screenPosition, Quat rotation);
  void OnKeyCountUpdated();
  void OnChestOpened(int amount, bool isRewarded, bool isPrimaryScore);

  void OpenChestGame();
  void ShowChestRoom();
  void CloseChestGame();
  void ReturnToMiniGame();

  static inline Ref<RewardedKeysManager> _instance;
  static inline int _sessionScore = 0;
  static inline int _sessionSecondaryScore = 0;

  Ref<zestivo::ChestOpeningMetaMiniGameManager> _heavenChestRoom;
  Ref<zestivo::ChestOpeningMetaMiniGameManager> _currentChestRoom;
  std::function<void()> _afterChestRoom;
};

}  // namespace zestivo
