#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "engine/core/value.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/config/game_types.h"

namespace zestivo {

class AnimEventTriggerDetector;

/// Stops the level and offers the running mini-game's item 2 for a rewarded ad. A watched ad makes it the chosen
/// tool. Its node is shown only while it is open, and reused for every showing.
class RewardedPopupBase : public Component {
 public:
  enum class RewardedPopupType { Sashimi, Mystery };

  struct Settings {
    RewardedPopupType popupType = RewardedPopupType::Sashimi;
    Ref<Button> rewardedButton;
    Ref<Button> noThanksButton;
    Ref<Image> picture;   ///< Optional: shows the item, when the running mini-game is the one offered.
    Ref<Label> itemName;  ///< Optional.
  };

  static constexpr int kOfferedItem = 2;

  /// Whether the popup may open in front of a mini-game: the item is not owned yet.
  virtual bool CheckFrontMicroGameCanBeOpened(MiniGameTypes type) = 0;
  virtual bool CheckEndMicroGameCanBeOpened(MiniGameTypes type) = 0;

  void ShowPopup(MiniGameTypes type);
  void HidePopup();
  std::string Placement() const;

  Signal<> PopupOpened;
  Signal<> PopupClosed;

 protected:
  explicit RewardedPopupBase(const Settings& settings) : _settings(settings) {}

  virtual void HandleOpenPopup() = 0;
  virtual void HandleClosePopup(bool /*rewardedWatched*/) { HidePopup(); }
  virtual void HandleRewardedButtonEvent() = 0;
  virtual void HandleNoThanksButtonEvent() = 0;

  void OnRewardedPressed();

 private:
  void OnNoThanksClicked();
  void OnRewardedAdWatched(const Value& result);
  void SetButtonsEnabled(bool enabled);
  void ShowOfferedItem();

  Settings _settings;
  MiniGameTypes _miniGameTypes{};
  /// What the level ran at before the popup stopped it.
  std::optional<float> _timeScaleBefore;
};

/// Plays "Start" as it opens, "Open" after a watched ad and "Close" after a refusal; the last two end with the event
/// "Finish". Each look has analytics events of its own.
class AnimatedRewardedPopup : public RewardedPopupBase {
 public:
  struct Look {
    Ref<Animator> animator;
    Ref<AnimEventTriggerDetector> animEventTrigger;
  };

  bool CheckFrontMicroGameCanBeOpened(MiniGameTypes type) override;
  bool CheckEndMicroGameCanBeOpened(MiniGameTypes) override { return false; }

 protected:
  /// `eventWord` stands for the look in the names of its analytics events.
  AnimatedRewardedPopup(const Settings& settings, const Look& look, std::string eventWord)
      : RewardedPopupBase(settings), _look(look), _eventWord(std::move(eventWord)) {}

 private:
  void HandleOpenPopup() override;
  void HandleClosePopup(bool rewardedWatched) override;
  void HandleRewardedButtonEvent() override;
  void HandleNoThanksButtonEvent() override;
  void OnAnimEventOccured(const std::string& name);

  Look _look;
  std::string _eventWord;
};

/// The item itself under a padlock.
class RegularRewardedPopup final : public AnimatedRewardedPopup {
 public:
  RegularRewardedPopup(const Settings& settings, const Look& look) : AnimatedRewardedPopup(settings, look, "ItemPop") {}
};

/// A gift box that bursts open.
class MysteryRewardedPopup final : public AnimatedRewardedPopup {
 public:
  MysteryRewardedPopup(const Settings& settings, const Look& look) : AnimatedRewardedPopup(settings, look, "GiftBox") {}
};

}  // namespace zestivo
