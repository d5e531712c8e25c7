/*
 * Leads the level's end from the progress bar to the item offer. Opening turns the stored share
 * back into whole steps, builds a fresh progress view and connects both views; once open, one step
 * is filled, and a watched ad fills another. CheckFilledPercentage swaps the progress view for the
 * item view when the steps reach the required amount. The end of either view's closing animation
 * closes the popup, after which the views are released and the new share is reported.
 */
#include "game/ui/rewards/level_complete/level_complete_popup_ui.h"

#include <fmt/core.h>

#include "game/framework/config/game_config.h"
#include "game/framework/game_manager.h"
#include "game/framework/interface/ui_manager.h"
#include "game/framework/progress/game_data_manager.h"
#include "game/ui/rewards/level_complete/item_acquired_popup_ui.h"
#include "game/ui/rewards/level_complete/level_complete_popup_variant_ui.h"
#include "game/ui/rewards/rewarded_ad.h"
#include "sdk/core/payloads.h"
#include "sdk/core/quorvel_sdk.h"

namespace zestivo {

using sdk::QuorvelSDK;
using PopupUI_ = LevelCompletePopupUI;

namespace {

// Makes up for float rounding before the cast cuts off the fraction: a product of 2.9999998 would
// become 2 steps, but with the tolerance it becomes 3.
constexpr float kStepTolerance = 1e-4f;

}  // namespace

LevelCompletePopupUI::LevelCompletePopupUI(Settings settings)
    : PopupUI(PopupTypes::LevelCompletePopup),
      _defaultPrefab(std::move(settings.defaultPrefab)),
      _itemAcquiredPopupUI(settings.itemAcquiredPopupUI) {}

void LevelCompletePopupUI::OnBeforeOpen(const Value&) {
  const int rewardLevel = GameDataManager::RewardLevel();
  _requiredAmount = GameConfig::GetCurrentRequiredLevelCompleteAmountForReward(rewardLevel);
  // The stored share was reported as steps / required, which need not give the steps back exactly.
  const float steps = GameDataManager::RewardFillPercentage() * static_cast<float>(_requiredAmount);
  _currentAmount = static_cast<int>(steps + kStepTolerance);
  _isWaitingForAd = false;
  // Raised after both amounts are set, so a listener can already read them, but before the
  // progress view exists.
  OnLevelCompletePopUpOpen.Raise();

  LevelCompletePopupVariantUI& view = _defaultPrefab.Instantiate(GetNode());
  _currentPopupObject = view;
  view.Initialize(rewardLevel);
  // The item view is prepared at every opening, even if the bar does not fill, because
  // OnAfterClose disposes of it every time.
  _itemAcquiredPopupUI->Initialize(rewardLevel);

  view.DoubleButtonClicked.Connect(this, &PopupUI_::OnCurrentPopupDoubleButtonClicked);
  view.NoThanksButtonClicked.Connect(this, &PopupUI_::OnCurrentPopupNoThanksButtonClicked);
  view.OnDisableFinish.Connect(this, &PopupUI_::OnVariantDisableFinish);
  _itemAcquiredPopupUI->GetRewardButtonClicked.Connect(this, &PopupUI_::ItemAcquiredPopupUI_GetRewardButtonClicked);
  _itemAcquiredPopupUI->NoThanksButtonClicked.Connect(this, &PopupUI_::ItemAcquiredPopupUI_NoThanksButtonClicked);
  _itemAcquiredPopupUI->PopupClosed.Connect(this, &PopupUI_::ItemAcquiredPopupUI_PopupClosed);
  QuorvelSDK::AddListener(sdk::events::kRewardedResulted, sdk::DataCallback(this, &PopupUI_::OnRewardedAdWatched));

  // The old progress is set before the view is activated, so the view does not appear with the
  // template's empty bar.
  view.ShowProgress(static_cast<float>(_currentAmount), _requiredAmount);
  view.GetNode().SetActive(true);
  // A share that was stored as full leads to the item view at once.
  CheckFilledPercentage();
}

void LevelCompletePopupUI::OnAfterOpen(const Value& parameters) {
  if (parameters.As<bool>()) GameManager::UIManager().ShowTransition(TransitionParticleTypes::HeavenParticles);
  FillOneStep(false);
}

void LevelCompletePopupUI::FillOneStep(bool closeAfterwards) {
  // The count moves on before the bar does, so that the check at the end of the fill sees the new
  // step. With 2 of 5 steps done, the bar runs from 2 to 3 and _currentAmount is already 3.
  const auto from = static_cast<float>(_currentAmount++);
  _currentPopupObject->StartFillingProcess(
      from, from + 1, _requiredAmount, [this] { CheckFilledPercentage(); }, closeAfterwards, {}, kStepSeconds);
}

void LevelCompletePopupUI::CheckFilledPercentage() {
  if (_currentAmount < _requiredAmount) return;
  _currentPopupObject->PauseAnimation();
  _currentPopupObject->GetNode().SetActive(false);
  _itemAcquiredPopupUI->GetNode().SetActive(true);
}

void LevelCompletePopupUI::OnCurrentPopupDoubleButtonClicked() {
  SendLevelEvent("UI_Button_Rewarded_x2", "LevelIndex",
                 {{"ItemNo", GameDataManager::RewardLevel()},
                  {"Progression", fmt::format("{}/{}", _currentAmount, _requiredAmount)}});
  // The view has already told the player when no ad is ready.
  if (QuorvelSDK::IsRewardedAdReady()) {
    _isWaitingForAd = true;
    QuorvelSDK::ShowRewardedAd(kDoublePlacement);
  } else {
    // The view turned both of its buttons off when x2 was pressed; with no ad to wait for, they
    // come back here.
    _currentPopupObject->OnAfterDoubleButtonClicked(true, true);
  }
}

void LevelCompletePopupUI::OnRewardedAdWatched(const Value& result) {
  const auto& rewarded = result.As<sdk::RewardedResult>();
  if (rewarded.placement != kDoublePlacement || !std::exchange(_isWaitingForAd, false)) return;
  // After a watched ad only "No Thanks" comes back, so the step can be doubled once per opening. A
  // failed ad also brings back x2 for another try.
  _currentPopupObject->OnAfterDoubleButtonClicked(true, false);
  if (!rewarded.success) {
    _currentPopupObject->OnAfterDoubleButtonClicked(true, true);
    return;
  }
  WatchRewardedButtonClicked.Raise();
  FillOneStep(true);
}

void LevelCompletePopupUI::OnVariantDisableFinish() { GameManager::UIManager().CloseCurrentPopup(); }

void LevelCompletePopupUI::ItemAcquiredPopupUI_GetRewardButtonClicked() {
  // The item is looked up at the moment of the claim, so the reward level must not be advanced
  // before this signal.
  RewardedObjectClaimed.Raise(GameConfig::GetRewardedItemAtLevel(GameDataManager::RewardLevel()));
}

void LevelCompletePopupUI::ItemAcquiredPopupUI_PopupClosed() {
  // Reached after a claim as well as after a refusal, so either one empties the bar. It must come
  // before the popup closes, since OnAfterClose reports the share from this count.
  _currentAmount = 0;
  OnVariantDisableFinish();
}

void LevelCompletePopupUI::OnBeforeClose() {
  // The signals are disconnected here, while the view still exists; OnAfterClose destroys it.
  LevelCompletePopupVariantUI& view = *_currentPopupObject;
  view.DoubleButtonClicked.Disconnect(this, &PopupUI_::OnCurrentPopupDoubleButtonClicked);
  view.NoThanksButtonClicked.Disconnect(this, &PopupUI_::OnCurrentPopupNoThanksButtonClicked);
  view.OnDisableFinish.Disconnect(this, &PopupUI_::OnVariantDisableFinish);
  _itemAcquiredPopupUI->GetRewardButtonClicked.Disconnect(this, &PopupUI_::ItemAcquiredPopupUI_GetRewardButtonClicked);
  _itemAcquiredPopupUI->NoThanksButtonClicked.Disconnect(this, &PopupUI_::ItemAcquiredPopupUI_NoThanksButtonClicked);
  _itemAcquiredPopupUI->PopupClosed.Disconnect(this, &PopupUI_::ItemAcquiredPopupUI_PopupClosed);
  QuorvelSDK::RemoveListener(sdk::events::kRewardedResulted, sdk::DataCallback(this, &PopupUI_::OnRewardedAdWatched));
}

void LevelCompletePopupUI::OnAfterClose() {
  std::exchange(_currentPopupObject, nullptr)->GetNode().Destroy();
  _itemAcquiredPopupUI->Dispose();
  _itemAcquiredPopupUI->GetNode().SetActive(false);
  OnLevelCompletePopUpClose.Raise();
  NextLevelClicked.Raise();
  // With 3 of 5 steps this reports 0.6, from which OnBeforeOpen works out the 3 again.
  RewardFillPercentageChanged.Raise(static_cast<float>(_currentAmount) / static_cast<float>(_requiredAmount));
}

}  // namespace zestivo
