#pragma once

#include <optional>

#include "engine/scene/template.h"
#include "game/framework/progress/character_slots.h"
#include "game/ui/framework/base_ui.h"

namespace zestivo {

class ItemAcquiredPopupUI;
class LevelCompletePopupVariantUI;

/// The end of a level as progress toward the next character item: each level fills one step of a bar, an ad fills a
/// second, and a full bar offers the item for another ad. Open it with the level's success flag.
/// It only reports: whoever opens it stores the fill, advances the reward level and hands out the item.
class LevelCompletePopupUI final : public PopupUI {
 public:
  using ViewTemplate = Template<LevelCompletePopupVariantUI>;

  struct Settings {
    ViewTemplate defaultPrefab;  ///< Built afresh at every opening.
    Ref<ItemAcquiredPopupUI> itemAcquiredPopupUI;
  };

  static constexpr std::string_view kDoublePlacement = "DoubleRewardPercentage";
  /// Seconds that one step takes to fill.
  static constexpr float kStepSeconds = 1;

  explicit LevelCompletePopupUI(Settings settings);

  static inline Signal<> OnLevelCompletePopUpOpen;
  static inline Signal<> OnLevelCompletePopUpClose;
  static inline Signal<> NextLevelClicked;
  /// The share of the bar that is filled, last thing after closing: 0 once the item view has been shown.
  static inline Signal<float> RewardFillPercentageChanged;
  static inline Signal<> NoThanksClicked;
  static inline Signal<> WatchRewardedButtonClicked;
  /// Empty when the reward level lies beyond the order of items.
  static inline Signal<std::optional<CharacterItem>> RewardedObjectClaimed;
  static inline Signal<> RewardedObjectNotClaimed;

  int CurrentAmount() const { return _currentAmount; }
  int RequiredAmount() const { return _requiredAmount; }

 private:
  void OnBeforeOpen(const Value& parameters) override;
  void OnAfterOpen(const Value& parameters) override;
  void OnBeforeClose() override;
  void OnAfterClose() override;

  /// Adds one step to the bar.
  void FillOneStep(bool closeAfterwards);
  void CheckFilledPercentage();
  void OnCurrentPopupDoubleButtonClicked();
  void OnCurrentPopupNoThanksButtonClicked() { NoThanksClicked.Raise(); }
  void OnVariantDisableFinish();
  void ItemAcquiredPopupUI_GetRewardButtonClicked();
  void ItemAcquiredPopupUI_NoThanksButtonClicked() { RewardedObjectNotClaimed.Raise(); }
  void ItemAcquiredPopupUI_PopupClosed();
  void OnRewardedAdWatched(const Value& result);

  ViewTemplate _defaultPrefab;
  Ref<ItemAcquiredPopupUI> _itemAcquiredPopupUI;
  Ref<LevelCompletePopupVariantUI> _currentPopupObject;
  int _currentAmount = 0;
  int _requiredAmount = 1;
  /// Results count only after the x2 button has asked for an ad, and only once.
  bool _isWaitingForAd = false;
};

}  // namespace zestivo
