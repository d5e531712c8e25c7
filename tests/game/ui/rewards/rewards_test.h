/*
 * Gives the reward tests a common fixture: it starts levels with a chosen number of saved keys,
 * finds bubbles, chests and buttons in the scene, and touches them. Lookups go by node name or
 * type from the scene root and return references, so what is asked for has to exist. Touches are
 * aimed by projecting a node through the camera that draws it and go through the pointer router,
 * so anything lying on top can block them. Analytics events are gathered from construction on and
 * can be read back by name.
 */
#pragma once

#include "engine/input/pointer_router.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/framework/game_manager.h"
#include "game/framework/interface/ui_manager.h"
#include "game/framework/progress/game_data_manager.h"
#include "game/ui/rewards/bubbles/floating_3d_item_overlay_ui.h"
#include "game/ui/rewards/bubbles/floating_3d_item_overlay_uis_handler.h"
#include "game/ui/rewards/chests/chest_opening_meta_mini_game_manager.h"
#include "game/ui/rewards/keys/key_slots_rect_3d_overlay_ui.h"
#include "game/ui/rewards/keys/rewarded_keys_manager.h"
#include "sdk/core/payloads.h"
#include "sdk/core/quorvel_sdk.h"
#include "tests/support/game/framework_test.h"

namespace zestivo {

inline constexpr auto kKeyOverlay = OverlayTypes::Floating3DRewardedKeyOverlayUI;
inline constexpr auto kSlotsOverlay = OverlayTypes::KeySlotsRect3DOverlayUI;
inline constexpr auto kPrimaryOverlay = OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI;
inline constexpr auto kSecondaryOverlay = OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI;

/// The levels are Fa, Hb and Fc, and those of group F offer a key. Everything is tapped with a real touch.
class RewardsTest : public FrameworkTest {
 protected:
  RewardsTest() {
    // Set before any boot, so a test can still replace these values in its own first lines.
    remote.Set("KeyUsingGames", "\"F\"");
    remote.Set("CanShowKeySlotsOverlay", true);
    sdk::QuorvelSDK::AddListener(sdk::events::kAnalyticEvent, sdk::DataCallback([this](const Value& event) {
                                   analytics.push_back(event.As<sdk::AnalyticEvent>());
                                 }));
  }

  /// Returns once the loading screen has gone.
  void StartWithKeys(int keys) {
    // The count is saved before Boot, so the game starts up with it.
    Preferences::SetInt("__REWARDEDKEYKEY__", keys);
    Boot();
    RunSeconds(2);
  }

  /// From a level with a key to give, and two keys saved.
  void EnterChestRoom() {
    TapBubble(kKeyOverlay);
    RunSeconds(0.6);
    // A failed ASSERT leaves only this helper; it does not by itself stop the function that called
    // it.
    ASSERT_TRUE(Room().IsLive());
  }

  static bool IsOpen(OverlayTypes type) { return GameManager::UIManager().IsOverlayOpen(type); }
  static Node& Named(std::string_view name) { return *Ref<Node>(Scene::Root().FindDescendant(name)); }
  static bool IsShown(std::string_view name) { return Named(name).IsActiveInScene(); }
  static std::string TextOf(std::string_view name) { return Named(name).FindInTree<Label>()->Text(); }
  static ChestOpeningMetaMiniGameManager& Room() {
    return *Scene::Root().FindInTree<ChestOpeningMetaMiniGameManager>();
  }

  static Floating3DItemOverlayUIElement& Bubble(OverlayTypes type) {
    return *GameManager::UIManager().GetOverlayUI<Floating3DItemOverlayUI>(type)->Floating3DItemOverlayUiElement;
  }

  static Vec2 OnOverlay(const Node& node) {
    const Node& overlays = Scene::Root().FindInTree<Floating3DItemOverlayUIsHandler>()->GetNode();
    // Bubbles and flying keys are drawn by the overlays' own camera, so the game's camera would
    // give the wrong point.
    return overlays.FindInTree<Camera>()->WorldToScreen(node.Position());
  }

  static std::vector<bool> FilledSlots() {
    std::vector<bool> filled;
    for (const auto* slot : Scene::Root().FindAllInTree<KeySlotRect3DOverlayUIElement>()) {
      filled.push_back(slot->IsFilled());
    }
    return filled;
  }

  void Tap(Vec2 point) {
    // Press and release share one point and one pointer with no frame between them, which makes a
    // click and not a drag. The frames afterwards let its effects show.
    PointerRouter::Press(0, point);
    PointerRouter::Release(0, point);
    RunFrames();
  }

  void TapBubble(OverlayTypes type) { Tap(OnOverlay(Bubble(type).GetNode())); }

  void TapChest(const BaseChestBehaviour& chest) {
    // Aims 0.7 above the chest's origin, measured in the chest's own space, so that the touch
    // lands on its body.
    Tap(Room().GetNode().FindInTree<Camera>()->WorldToScreen(chest.GetNode().ToWorld(kUp * 0.7f)));
  }

  /// Taps that many of the normal chests that are still shut.
  void OpenChests(int count) {
    for (const ChestBehaviour* chest : Room().GetNode().FindAllInTree<ChestBehaviour>()) {
      // The order of the two conditions matters: chests that are not available do not use up the
      // count. With the first chest open, OpenChests(1) taps the second. Keys are not checked, so
      // taps may find none.
      if (chest->IsAvailable() && count-- > 0) TapChest(*chest);
    }
  }

  /// Waits for the button to come within reach.
  void TapButton(std::string_view name) {
    RunUntil([&] { return Button::FindPressable(name); });
    // Asks again after waiting, so a button that never became pressable is simply not tapped and
    // the caller's checks show it.
    if (const Button* button = Button::FindPressable(name)) Tap(*button->PressPoint());
  }

  void LeaveChestRoom() {
    // NoThanksButton stays hidden while keys are left, so they are spent first. With none left
    // these taps change nothing.
    OpenChests(3);
    TapButton("NoThanksButton");
    RunSeconds(0.6);
  }

  /// The parameters of each event of that name.
  std::vector<Table> Sent(std::string_view name) const {
    std::vector<Table> found;
    for (const sdk::AnalyticEvent& event : analytics) {
      if (event.name == name) found.push_back(*event.parameters);
    }
    return found;
  }

  std::vector<sdk::AnalyticEvent> analytics;
};

}  // namespace zestivo
