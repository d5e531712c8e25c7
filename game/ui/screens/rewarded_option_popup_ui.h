#pragma once

#include "engine/scene/template.h"
#include "game/ui/framework/base_ui.h"

namespace zestivo {

class RewardedOptionPopupVariantUI;

/// Offers a second chance. It only reports the choice: the mini-game that opened it shows the ad.
/// Every opening builds a fresh view, from a `ViewTemplate` passed as a record or else from the default one.
class RewardedOptionPopupUI final : public PopupUI {
 public:
  using ViewTemplate = Template<RewardedOptionPopupVariantUI>;

  explicit RewardedOptionPopupUI(ViewTemplate defaultView)
      : PopupUI(PopupTypes::HeavenRewardedOptionPopup), _defaultPrefab(std::move(defaultView)) {}

  /// The player wants to go on, and an ad is ready. Both are raised while the popup is still open.
  static inline Signal<> WatchRewardedButtonClicked;
  /// The player declined, or let the countdown run out.
  static inline Signal<> NoThanksClicked;

 private:
  void OnBeforeOpen(const Value& parameters) override;
  void OnBeforeClose() override;
  void OnAfterClose() override;

  void OnCurrentPopupRetryButtonClicked();
  void OnCurrentPopupNoThanksButtonClicked();

  ViewTemplate _defaultPrefab;
  Ref<RewardedOptionPopupVariantUI> _currentPopupObject;
};

}  // namespace zestivo
