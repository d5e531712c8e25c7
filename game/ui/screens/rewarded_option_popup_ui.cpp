/*
 * Builds a view for each opening, passes its two choices on through static signals, and destroys
 * it afterwards. The listeners come off before closing but the node is destroyed after it, so the
 * view lives through whatever the closing does in between.
 */
#include "game/ui/screens/rewarded_option_popup_ui.h"

#include "game/framework/game_manager.h"
#include "game/framework/interface/ui_manager.h"
#include "game/ui/screens/rewarded_option_popup_variant_ui.h"

namespace zestivo {

void RewardedOptionPopupUI::OnBeforeOpen(const Value& parameters) {
  const ViewTemplate& recipe = parameters.IsNull() ? _defaultPrefab : parameters.As<ViewTemplate>();
  RewardedOptionPopupVariantUI& view = recipe.Instantiate(GetNode());
  view.RetryButtonClicked.Connect(this, &RewardedOptionPopupUI::OnCurrentPopupRetryButtonClicked);
  view.NoThanksButtonClicked.Connect(this, &RewardedOptionPopupUI::OnCurrentPopupNoThanksButtonClicked);
  // Activated after both listeners are in place, so that a choice raised from then on is heard.
  view.GetNode().SetActive(true);
  _currentPopupObject = view;
}

void RewardedOptionPopupUI::OnBeforeClose() {
  RewardedOptionPopupVariantUI& view = *_currentPopupObject;
  // From here on, a click or a countdown that ends in the closing view is no longer reported.
  view.RetryButtonClicked.Disconnect(this, &RewardedOptionPopupUI::OnCurrentPopupRetryButtonClicked);
  view.NoThanksButtonClicked.Disconnect(this, &RewardedOptionPopupUI::OnCurrentPopupNoThanksButtonClicked);
}

// The exchange empties the reference first, so none is left to a destroyed view.
void RewardedOptionPopupUI::OnAfterClose() { std::exchange(_currentPopupObject, nullptr)->GetNode().Destroy(); }

void RewardedOptionPopupUI::OnCurrentPopupRetryButtonClicked() {
  WatchRewardedButtonClicked.Raise();
  GameManager::UIManager().CloseCurrentPopup();
}

void RewardedOptionPopupUI::OnCurrentPopupNoThanksButtonClicked() {
  NoThanksClicked.Raise();
  GameManager::UIManager().CloseCurrentPopup();
}

}  // namespace zestivo
