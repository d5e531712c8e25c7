/*
 * Draws the three tool buttons and gives each its current meaning. Clicks are connected once and
 * run whatever action the slot holds, so a status change swaps the action instead of the
 * connection. The Set methods change the look and the actions, while the handler decides from the
 * stored statuses which of them to call.
 */
#include "game/ui/rewards/tools/tool_set_ui.h"

#include "game/ui/rewards/tools/tool_set_handler.h"

namespace zestivo {
namespace {

constexpr int kCoinItem = 1;
constexpr int kRewardedItem = 2;

}  // namespace

void ToolSetUi::OnCreate() {
  for (int i = 0; i < kCount; ++i) _view.selectionButtons[i]->Clicked.Connect(this, [this, i] { RunAction(i); });
}

void ToolSetUi::RunAction(int index) {
  // The action may replace itself.
  if (const std::function<void()> action = _actions.at(index)) action();
}

void ToolSetUi::Initialize(const std::array<Sprite, kCount>& icons, const std::string& coinItemPrice) {
  _view.coinItemPriceAvailable->SetText(coinItemPrice);
  _view.coinItemPriceLocked->SetText(coinItemPrice);
  for (int i = 0; i < kCount; ++i) _view.iconImages[i]->Picture = icons[i];
  _view.mainFrame->SetActive(true);
}

void ToolSetUi::OnBeforeClose() {
  _view.mainFrame->SetActive(false);
  ClearAllListeners();
}

// Runs from the button's own action, which SetSelected clears; the copy taken in RunAction stays
// alive until this returns.
void ToolSetUi::SelectButtonEvent(int index) {
  SetSelected(index);
  _toolSetHandler->OnSelectButtonPressed(index);
}

void ToolSetUi::SetSelected(int index) {
  // Releases the previous choice first. Going from item 0 to item 2, item 0 gets the regular frame
  // and a choose action, then item 2 the selected frame and no action. When both are the same
  // item, the lines below override this one. The previous item must be owned, since this takes its
  // badges off.
  SetUnlocked(_lastSelectedIndex);
  _view.selectedFrameRenderers.at(index)->Tint = _view.selectedColor;
  _lastSelectedIndex = index;
  ShowBadges(index, false);
  if (index == kRewardedItem) _view.rewardedAnimator->SetEnabled(false);
  SetAction(index, {});
}

// Unlike SelectButtonEvent, this does not call the handler, which stores the item itself.
void ToolSetUi::UnlockButtonEvent(int index) {
  SetUnlocked(index);
  SetSelected(index);
}

void ToolSetUi::SetUnlocked(int index) {
  ShowBadges(index, false);
  _view.selectedFrameRenderers.at(index)->Tint = _view.regularColor;
  if (index == kRewardedItem) _view.rewardedAnimator->SetEnabled(false);
  SetAction(index, [this, index] { SelectButtonEvent(index); });
}

void ToolSetUi::SetLocked(int index) {
  ShowBadges(index, true);
  _view.selectedFrameRenderers.at(index)->Tint = _view.regularColor;
  // Only this item's button is bound: a locked item 2 must not put the price back on an item 1 that is owned.
  // Item 0 is never locked, so its button keeps what it has.
  if (index == kCoinItem) SetAction(kCoinItem, [this] { _toolSetHandler->OnCoinButtonPressed(); });
  if (index == kRewardedItem) SetAction(kRewardedItem, [this] { _toolSetHandler->OnRewardedButtonPressed(); });
}

void ToolSetUi::SetPriceTagAvailable(bool value) {
  _view.priceTagAvailable->SetActive(value);
  _view.priceTagLocked->SetActive(!value);
}

void ToolSetUi::RewardedAnim() { _view.buttonAnimators->SetTrigger("GetRewarded"); }

void ToolSetUi::BuyAnim() { _view.buttonAnimators->SetTrigger("BuyPaid"); }

// The buttons stay visible, but an empty action makes a click do nothing.
void ToolSetUi::ClearAllListeners() { _actions = {}; }

void ToolSetUi::ShowBadges(int index, bool shown) {
  for (const Ref<Node>& badge : {_view.locks.at(index), _view.tags.at(index)}) {
    if (badge) badge->SetActive(shown);
  }
}

}  // namespace zestivo
