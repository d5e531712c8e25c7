#pragma once

#include <array>
#include <functional>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace zestivo {

class ToolSetHandler;

/// The three tools of a mini-game in a row: item 0 is free, item 1 has a price and item 2 is won with an ad.
/// Each button does at most one thing at a time: buy, watch or choose.
class ToolSetUi final : public Component {
 public:
  static constexpr int kCount = 3;
  template <class T>
  using PerItem = std::array<Ref<T>, kCount>;

  struct Settings {
    Ref<Node> mainFrame;
    PerItem<Image> iconImages;
    PerItem<Node> locks;  ///< A missing one is skipped.
    PerItem<Node> tags;   ///< A missing one is skipped.
    PerItem<Image> selectedFrameRenderers;
    Ref<Label> coinItemPriceAvailable;
    Ref<Label> coinItemPriceLocked;
    Ref<Node> priceTagAvailable;
    Ref<Node> priceTagLocked;
    Ref<Animator> buttonAnimators;   ///< Takes "BuyPaid" and "GetRewarded".
    Ref<Animator> rewardedAnimator;  ///< Draws the eye to item 2 while it is locked.
    PerItem<Button> selectionButtons;
    Color regularColor;
    Color selectedColor;
  };

  explicit ToolSetUi(Settings settings) : _view(std::move(settings)) {}

  void Attach(ToolSetHandler& handler) { _toolSetHandler = handler; }

  void Initialize(const std::array<Sprite, kCount>& icons, const std::string& coinItemPrice);
  void OnBeforeClose();

  void SelectButtonEvent(int index);
  void SetSelected(int index);
  void UnlockButtonEvent(int index);
  void SetUnlocked(int index);
  void SetLocked(int index);
  void SetPriceTagAvailable(bool value);
  void RewardedAnim();
  void BuyAnim();
  void ClearAllListeners();

  int LastSelectedIndex() const { return _lastSelectedIndex; }

 private:
  void OnCreate() override;

  void ShowBadges(int index, bool shown);
  void SetAction(int index, std::function<void()> action) { _actions.at(index) = std::move(action); }
  void RunAction(int index);

  Settings _view;
  Ref<ToolSetHandler> _toolSetHandler;
  std::array<std::function<void()>, kCount> _actions;
  int _lastSelectedIndex = 0;
};

}  // namespace zestivo
