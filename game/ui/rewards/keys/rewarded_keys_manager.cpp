/*
 * Offers a key bubble at the start of a level, flies collected keys to their slots, and swaps the
 * mini-game for the chest room when enough keys are saved. A change of the key count either marks
 * the level or opens the room; the chests opened there are summed up, and the room's end leads
 * back through CloseChestGame to ReturnToMiniGame. Both swaps wait for a transition on unscaled
 * time. Initialize has to run first, as it sets the instance that static calls use and connects
 * the signals that drive all this.
 */
#include "game/ui/rewards/keys/rewarded_keys_manager.h"

#include "engine/ui/canvas.h"
#include "game/framework/config/game_config.h"
#include "game/framework/game_manager.h"
#include "game/framework/hosting/mini_game_system_manager.h"
#include "game/framework/interface/ui_manager.h"
#include "game/framework/levels/level_manager.h"
#include "game/framework/progress/game_data_manager.h"
#include "game/framework/progress/saved.h"
#include "game/ui/rewards/bubbles/floating_3d_item_overlay_ui.h"
#include "game/ui/rewards/chests/chest_opening_meta_mini_game_manager.h"
#include "game/ui/rewards/keys/key_slots_rect_3d_overlay_ui.h"
#include "game/ui/rewards/rewarded_ad.h"

namespace zestivo {
namespace {

constexpr OverlayTypes kKeyOverlay = OverlayTypes::Floating3DRewardedKeyOverlayUI;
constexpr Saved<int> kCollectedOnThisLevel{RewardedKeysManager::THISLEVELCOLLECTEDKEYCOUNT};
constexpr float kSecondsBeforeChecked = 1;

Floating3DRewardedKeyBubbleOverlayUI& KeyBubble() {
  return *GameManager::UIManager().GetOverlayUI<Floating3DRewardedKeyBubbleOverlayUI>(kKeyOverlay);
}

KeySlotsRect3DOverlayUI& KeySlots() {
  return *GameManager::UIManager().GetOverlayUI<KeySlotsRect3DOverlayUI>(OverlayTypes::KeySlotsRect3DOverlayUI);
}

/// The saved count may be anything.
int NextSlot() { return std::clamp(GameDataManager::KeyCount(), 0, RewardedKeysManager::kKeysForChestRoom - 1); }

// Without a running mini-game there is nothing to offer. A mini-game that collects keys in its own
// way gets no bubble either.
bool HasKeyToOffer() {
  const MiniGameManager* game = MiniGameSystemManager::CurrentMiniGameManager.Get();
  return game && RewardedKeysManager::ThisLevelKeysAreEnabled() && !game->HasOwnKeyCollectionImplementation() &&
         !RewardedKeysManager::IsThisLevelCollected();
}

/// Leaves the nodes active, so that whatever else lives on them keeps its state. The level may have ended meanwhile.
void SetMiniGameShown(bool shown) {
  const MiniGameManager* game = MiniGameSystemManager::CurrentMiniGameManager.Get();
  if (!game) return;
  game->MiniGameCamera().SetEnabled(shown);
  if (Canvas* canvas = game->MiniGameCanvas()) canvas->SetEnabled(shown);
}

}  // namespace

void RewardedKeysManager::Initialize() {
  _instance = this;
  Floating3DRewardedKeyBubbleUIElement::Popped.Connect(this, &RewardedKeysManager::OnRewardedKeyBubblePopped);
  MiniGameSystemManager::MiniGameInGameKeyCollected.Connect(this, &RewardedKeysManager::OnMiniGameInGameKeyCollected);
  GameDataManager::KeyCountUpdated.Connect(this, &RewardedKeysManager::OnKeyCountUpdated);
  LevelManager::LevelSessionStarted.Connect(this, &RewardedKeysManager::OnLevelSessionStarted);
  // The mark is a saved value and is cleared when a level is completed, not when one starts, so a
  // level begun again without that still carries it.
  LevelManager::LevelSessionCompleted.Connect(this, [] { kCollectedOnThisLevel.Set(0); });
  BaseChestBehaviour::ChestOpened.Connect(this, &RewardedKeysManager::OnChestOpened);
  _heavenChestRoom->ChestGameFinished.Connect(this, &RewardedKeysManager::CloseChestGame);

  // The switch is a remote key, so it cannot be read any earlier.
  if (GameConfig::CanShowKeySlotsOverlay) GameManager::UIManager().OpenOverlay(OverlayTypes::KeySlotsRect3DOverlayUI);
}

int RewardedKeysManager::CollectedKeyCountOnThisLevel() { return kCollectedOnThisLevel.Get(); }

bool RewardedKeysManager::ThisLevelKeysAreEnabled() { return LevelManager::Session().IsKeyUsingLevel; }

ChestOpeningMetaMiniGameManager* RewardedKeysManager::ChestOpeningMetaMiniGameManager() {
  return _instance->_currentChestRoom.Get();
}

void RewardedKeysManager::OnLevelSessionStarted() {
  if (HasKeyToOffer()) {
    // This wait runs on scaled time, so an offer that freezes the level at its start also holds
    // back the bubble.
    Tween::After(*this, Time::kFixedStep, [this] { OfferKey(); });
  } else {
    GameManager::UIManager().CloseOverlay(kKeyOverlay);
  }
}

void RewardedKeysManager::OfferKey() {
  // A bubble left over from the last level may have been tapped during the wait.
  if (!HasKeyToOffer()) return;
  KeyBubble().ResetBubble();
  GameManager::UIManager().OpenOverlay(kKeyOverlay);
}

void RewardedKeysManager::ReopenKeyLayer() {
  // Does not reset the bubble as OfferKey does, so it comes back as it was left.
  if (HasKeyToOffer()) GameManager::UIManager().OpenOverlay(kKeyOverlay);
}

// Pops a bubble the player has left untouched, then goes on. If that pop brings the last key, the
// callback is kept until the chest room has closed; otherwise it runs at once.
void RewardedKeysManager::CheckKeysAndDo(std::function<void()> onChecked) {
  if (_instance && HasKeyToOffer()) {
    // Read before the pop, which may change the count. With three keys for the room, a count of 2
    // means that this one is the last.
    const bool isLastKey = GameDataManager::KeyCount() == kKeysForChestRoom - 1;
    // The pop stands first in the condition, so it happens for earlier keys too.
    if (KeyBubble().PopIfNotPopped() && isLastKey) {
      _instance->_afterChestRoom = std::move(onChecked);
      return;
    }
  }
  if (onChecked) onChecked();
}

void RewardedKeysManager::OnRewardedKeyBubblePopped(Floating3DRewardedKeyBubbleUIElement& bubble) {
  KeySlots().PlaceKey(NextSlot(), bubble.KeyObject());
  // Only after PlaceKey, which reads the position and rotation at once and shows the moving key in
  // the same place.
  bubble.KeyObject().SetActive(false);
  BubblePopped.Raise();
}

void RewardedKeysManager::OnMiniGameInGameKeyCollected(Vec3 screenPosition, Quat rotation) {
  KeySlots().PlaceKey(NextSlot(), screenPosition, rotation);
  BubblePopped.Raise();
}

// The third key marks its level too: opening the room resets the count, which comes back here.
void RewardedKeysManager::OnKeyCountUpdated() {
  if (GameDataManager::KeyCount() >= kKeysForChestRoom) {
    OpenChestGame();
  } else {
    kCollectedOnThisLevel.Add(1);
  }
}

void RewardedKeysManager::OnChestOpened(int amount, bool isRewarded, bool isPrimaryScore) {
  // Amounts flagged as rewarded stay out of the totals that CloseChestGame sends.
  if (!isRewarded) (isPrimaryScore ? _sessionScore : _sessionSecondaryScore) += amount;
}

void RewardedKeysManager::OpenChestGame() {
  RewardedGameOpening.Raise();
  Time::SetScale(0);
  GameManager::UIManager().ShowTransition(TransitionParticleTypes::HeavenParticles);
  // Time has just been stopped, so a scaled wait would never end and the room would not open.
  Tween::After(*this, kTransitionSeconds, [this] { ShowChestRoom(); }).Unscaled();
}

void RewardedKeysManager::ShowChestRoom() {
  SetMiniGameShown(false);
  _currentChestRoom = _heavenChestRoom;
  _currentChestRoom->Open();
  RewardedGameOpened.Raise();
  ChestMiniGameOpening.Raise(*_currentChestRoom);
}

void RewardedKeysManager::CloseChestGame() {
  // The level's time runs again from here, although the mini-game's camera stays off until
  // ReturnToMiniGame.
  Time::SetScale(1);
  SendLevelEvent("UI_Screen_ChestRoom_Close", "LevelIndex",
                 {{"TotalPrimaryMoney", _sessionScore}, {"TotalSecondaryMoney", _sessionSecondaryScore}});
  GameManager::UIManager().ShowTransition(TransitionParticleTypes::HeavenParticles);
  // Unscaled, because the next level may begin meanwhile with an offer that stops time again.
  Tween::After(*this, kTransitionSeconds, [this] { ReturnToMiniGame(); }).Unscaled();
}

void RewardedKeysManager::ReturnToMiniGame() {
  SetMiniGameShown(true);
  _currentChestRoom = _heavenChestRoom;
  _currentChestRoom->Close();
  RewardedGameClosed.Raise();
  // The callback is emptied as it is handed over, so a later visit to the chest room does not run
  // it again.
  if (_afterChestRoom) Tween::After(*this, kSecondsBeforeChecked, std::exchange(_afterChestRoom, {}));
}

}  // namespace zestivo
