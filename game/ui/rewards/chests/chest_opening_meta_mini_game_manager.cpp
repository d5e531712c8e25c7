/*
 * A visit to the chest room runs on two flags and the state of the keys. A tap on a normal chest
 * spends the first unused key and opens that chest; when no key is left, the room offers an ad for
 * more keys or, if that offer has already been granted, finishes by itself. Finishing only locks
 * the chests and raises ChestGameFinished: Close must still be called from outside, and it settles
 * late payments before it hides the room.
 */
#include "game/ui/rewards/chests/chest_opening_meta_mini_game_manager.h"

#include "engine/animation/tween.h"
#include "engine/ui/button.h"
#include "game/framework/game_manager.h"
#include "game/framework/interface/ui_manager.h"
#include "game/framework/utilities/extensions.h"
#include "game/ui/rewards/keys/rewarded_keys_manager.h"
#include "game/ui/rewards/rewarded_ad.h"

namespace zestivo {
namespace {

constexpr float kSecondsAfterLastKey = 1;

}  // namespace

using ChestRoom = ChestOpeningMetaMiniGameManager;

void ChestRoom::OnCreate() {
  _room.watchRewardedButton->Clicked.Connect(this, &ChestRoom::OnWatchRewardedClicked);
  _room.noThanksButton->Clicked.Connect(this, &ChestRoom::OnNoThanksClicked);
  ChestBehaviour::ChestClicked.Connect(this, &ChestRoom::OnChestClicked);
}

void ChestRoom::Open() {
  ResetGame();
  FillRandom();
  GetNode().SetActive(true);
  GameManager::UIManager().CloseOverlay(OverlayTypes::KeySlotsRect3DOverlayUI);
}

void ChestRoom::Close() {
  for (const auto& chest : _room.chests) chest->PayIfDue();
  GetNode().SetActive(false);
  GameManager::UIManager().OpenOverlay(OverlayTypes::KeySlotsRect3DOverlayUI);
}

void ChestRoom::ResetGame() {
  _x3KeysAreUsed = false;
  _isFinishing = false;
  ShowButtons(false);
  for (const auto& key : _room.keyBehaviours) key->ResetKey();
  for (const auto& chest : _room.chests) chest->ResetChest();
}

void ChestRoom::FillRandom() {
  // A copy to draw from, so that _room.chests stays whole for the loops that reset, lock and pay.
  std::vector<Ref<BaseChestBehaviour>> unplaced = _room.chests;
  for (const Ref<Node>& stand : _room.chestParents) {
    Node& chest = Extensions::PickRandom(unplaced, true)->GetNode();
    chest.SetParent(*stand, Keep::LocalPlace);
    chest.SetLocalPosition(kZero);
  }
}

KeyBehaviour* ChestRoom::GetUsableKey() const {
  const auto found = std::ranges::find_if(_room.keyBehaviours, [](const auto& key) { return !key->IsUsed(); });
  return found == _room.keyBehaviours.end() ? nullptr : found->Get();
}

void ChestRoom::OnChestClicked(ChestBehaviour& chest) {
  KeyBehaviour* key = GetUsableKey();
  if (!key) return;
  key->UseKey();
  chest.Open();
  KeySpent.Raise(*key, chest);

  // The lookup runs again after UseKey: with three keys it still finds one after the first two
  // taps, and returns null after the third.
  if (GetUsableKey()) return;
  if (_x3KeysAreUsed) {
    // The chest's "Opened" event comes 0.4 s after the tap, so a wait of one second lets the last
    // chest pay before the room finishes.
    Tween::After(*this, kSecondsAfterLastKey, [this] { OnNoThanksClicked(); }).Unscaled();
  } else {
    ShowButtons(true);
  }
}

void ChestRoom::OnWatchRewardedClicked() {
  if (_isFinishing) return;
  SendLevelEvent("UI_Button_Rewarded_MoreKeys", "LevelIndex",
                 {{"PrimaryMoneyEarned", RewardedKeysManager::SessionScoreOnlyNonRewarded()},
                  {"SecondaryMoneyEarned", RewardedKeysManager::SessionSecondaryScoreOnlyNonRewarded()}});
  if (!CheckRewardedAdReady()) return;
  // Only this button goes; the other one stays as the way out if the ad fails.
  _room.watchRewardedButton->GetNode().SetActive(false);
  RequestRewardedAd("3MoreKeys", {this, &ChestRoom::OnMoreKeysResulted});
}

// A failed ad uses the offer up all the same.
void ChestRoom::OnMoreKeysResulted(bool success) {
  if (!success) return;
  ShowButtons(false);
  _x3KeysAreUsed = true;
  for (const auto& key : _room.keyBehaviours) key->ResetKey();
}

void ChestRoom::OnNoThanksClicked() {
  // Both the button and the delayed call end here; the exchange lets the first one through and
  // stops the rest.
  if (std::exchange(_isFinishing, true)) return;
  for (const auto& chest : _room.chests) chest->Lock();
  ChestGameFinished.Raise();
}

void ChestRoom::ShowButtons(bool shown) {
  _room.watchRewardedButton->GetNode().SetActive(shown);
  _room.noThanksButton->GetNode().SetActive(shown);
}

}  // namespace zestivo
