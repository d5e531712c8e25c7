/*
 * Links the stored tool statuses, the player's money and rewarded ads to the tool buttons and the
 * tool nodes in the scene. Initialize decides whether the tray is offered, subscribes and draws
 * the first state; after that, changes of money redraw it. A purchase or a rewarded ad updates the
 * buttons and the stored choice at once and swaps the scene nodes after a delay, while a plain
 * choice swaps them immediately.
 */
#include "game/ui/rewards/tools/tool_set_handler.h"

#include "engine/animation/tween.h"
#include "game/framework/config/game_config.h"
#include "game/framework/game_manager.h"
#include "game/framework/hosting/mini_game_manager.h"
#include "game/framework/levels/level_manager.h"
#include "game/framework/progress/game_data_manager.h"
#include "game/ui/rewards/rewarded_ad.h"
#include "game/ui/rewards/tools/rewarded_object_manager.h"
#include "game/ui/rewards/tools/tool_set_ui.h"
#include "sdk/core/payloads.h"
#include "sdk/core/quorvel_sdk.h"

namespace zestivo {

using sdk::QuorvelSDK;

namespace {

constexpr int kCoinItem = 1;
constexpr int kRewardedItem = 2;

}  // namespace

ToolSetHandler::ToolSetHandler(Settings settings)
    : _toolSetUi(settings.toolSetUi),
      _rewardedObjects(std::move(settings.rewardedObjects)),
      _coinObjectPrice(settings.coinObjectPrice),
      _doNotChangeTools(settings.doNotChangeTools) {
  _toolSetUi->Attach(*this);
}

void ToolSetHandler::Initialize(MiniGameManager& manager) {
  _rewardedObjectManager = GameManager::RewardedObjectManager();
  _miniGameManager = manager;
  // Either test can switch the offer off: a game without a tool set, or the first level (index 0).
  // The flag is not raised again, but CheckItemsStatus below still sets the tool nodes in the
  // scene.
  if (!GameConfig::CanGameShowToolset(LevelManager::Session().GameType)) _isEnabled = false;
  DeActivateInSpecifiedLevelIndex(0);
  if (_isEnabled && !_doNotChangeTools) {
    QuorvelSDK::AddListener(sdk::events::kRewardedResulted,
                            sdk::DataCallback(this, &ToolSetHandler::OnRewardedAdWatched));
    // Takes the actions off the buttons once the beginning is over; the tray itself stays until
    // OnBeforeClose.
    manager.OnBeginningFinished.Connect(*_toolSetUi, &ToolSetUi::ClearAllListeners);
    LevelManager::NonMiniGameRelatedScoreUpdated.Connect(this, &ToolSetHandler::OnGameScoreUpdated);
    std::array<Sprite, kCount> icons;
    for (int i = 0; i < kCount; ++i) icons[i] = _rewardedObjects[i].icon;
    _toolSetUi->Initialize(icons, std::to_string(_coinObjectPrice));
    // A balance equal to the price is enough, as in OnCoinButtonPressed: with a price of 500, 500
    // buys and 499 does not.
    _toolSetUi->SetPriceTagAvailable(GameDataManager::Score() >= _coinObjectPrice);
  }
  // Without this the buttons would wait for the first change of money to do anything.
  CheckItemsStatus();
}

void ToolSetHandler::DeActivateInSpecifiedLevelIndex(int levelIndex) {
  if (LevelManager::Session().CurrentLevelIndex == levelIndex) _isEnabled = false;
}

void ToolSetHandler::CheckItemsStatus() {
  if (_doNotChangeTools) {
    for (int id = 0; id < kCount; ++id) SetPiecesActive(id, id == 0);
    return;
  }
  for (int id = 0; id < kCount; ++id) {
    switch (_rewardedObjectManager->GetItemData(_miniGameManager->GameType(), id)) {
      case ItemStatus::Selected:
        if (_isEnabled) _toolSetUi->SetSelected(id);
        SetPiecesActive(id, true);
        break;
      case ItemStatus::Unlock:
        if (_isEnabled) _toolSetUi->SetUnlocked(id);
        SetPiecesActive(id, false);
        break;
      case ItemStatus::Lock:
        if (_isEnabled) _toolSetUi->SetLocked(id);
        SetPiecesActive(id, false);
        break;
    }
  }
}

// Register before Initialize, which hands the icons to the UI and sets which pieces are active.
// Pieces added later keep their own state until the next status check or choice. Pieces are
// appended, while an icon replaces the earlier one; an index outside 0 to 2 throws.
void ToolSetHandler::RegisterItemManually(const std::vector<Ref<Node>>& pieces, int index, const Sprite* icon) {
  RewardedObject& item = _rewardedObjects.at(index);
  item.objectPieces.insert(item.objectPieces.end(), pieces.begin(), pieces.end());
  if (icon) item.icon = *icon;
}

void ToolSetHandler::RegisterItemManually(Node& piece, int index, const Sprite* icon) {
  RegisterItemManually(std::vector<Ref<Node>>{piece}, index, icon);
}

void ToolSetHandler::OnMiniGameDeActivated() {
  if (!_isEnabled) return;
  _toolSetUi->OnBeforeClose();
  QuorvelSDK::RemoveListener(sdk::events::kRewardedResulted,
                             sdk::DataCallback(this, &ToolSetHandler::OnRewardedAdWatched));
  LevelManager::NonMiniGameRelatedScoreUpdated.Disconnect(this, &ToolSetHandler::OnGameScoreUpdated);
}

// Carries the game's name, so one game's ad result does not unlock another's tool. The same string
// must be used to show the ad and to test its result.
std::string ToolSetHandler::RewardedPlacement() const {
  return NameOf(_miniGameManager->GameType()) + "UI_Button_Rewarded_ToolBox_Get";
}

void ToolSetHandler::OnGameScoreUpdated(int, bool, FeedbackType) {
  _toolSetUi->SetPriceTagAvailable(GameDataManager::Score() >= _coinObjectPrice);
  CheckItemsStatus();
}

void ToolSetHandler::OnCoinButtonPressed() {
  if (GameDataManager::Score() < _coinObjectPrice) return;
  if (_rewardedObjectManager->IsOwned(_miniGameManager->GameType(), kCoinItem)) return;
  SendLevelEvent("UI_Button_ToolBox_Buy", "LevelIndex");
  // The payment's change of money rebinds the buttons from the stored statuses. The item is stored within this
  // call, so no later change can offer it for sale again.
  GameDataManager::OnBoughtItem(_coinObjectPrice);
  _toolSetUi->UnlockButtonEvent(kCoinItem);
  _toolSetUi->BuyAnim();
  SelectObjectAfterAnimation(kCoinItem);
}

void ToolSetHandler::OnRewardedPressed() {
  SendLevelEvent("UI_Button_Rewarded_ToolBox_Get", "LevelIndex");
  CheckRewardedAdReady();
  QuorvelSDK::ShowRewardedAd(RewardedPlacement());
}

void ToolSetHandler::OnRewardedAdWatched(const Value& result) {
  if (result.As<sdk::RewardedResult>() != sdk::RewardedResult{RewardedPlacement(), true}) return;
  // Comes before the animation because it stops the beckoning animator, which turns the same slot
  // as the reward clip.
  _toolSetUi->UnlockButtonEvent(kRewardedItem);
  _toolSetUi->RewardedAnim();
  SelectObjectAfterAnimation(kRewardedItem);
}

void ToolSetHandler::SelectObject(int index) {
  _rewardedObjectManager->Select(_miniGameManager->GameType(), index);
  ShowObject(index);
}

void ToolSetHandler::SelectObjectAfterAnimation(int index) {
  _rewardedObjectManager->Select(_miniGameManager->GameType(), index);
  // Unscaled like the button animators, so the swap keeps step with them even when the game's time
  // is slowed or stopped.
  Tween::After(*this, kSelectionDelay, [this, index] { ShowObject(index); }).Unscaled();
}

void ToolSetHandler::ShowObject(int index) {
  for (int id = 0; id < kCount; ++id) SetPiecesActive(id, id == index);
  // Raised after the pieces are switched, so a subscriber already finds the new tool active.
  OnObjectChanged.Raise();
}

// Callers set the items in id order, so a node listed under two items would end with the state of
// the later one.
void ToolSetHandler::SetPiecesActive(int index, bool active) {
  for (const Ref<Node>& piece : _rewardedObjects.at(index).objectPieces) piece->SetActive(active);
}

}  // namespace zestivo
