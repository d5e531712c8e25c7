/*
 * Closes the level's open overlays while the chest room shows and later opens the same ones, with
 * the list of closed types as the only link between the two calls.
 */
#include "game/framework/hosting/set_aside_overlays.h"

#include "game/framework/game_manager.h"
#include "game/framework/interface/tutorial_manager.h"
#include "game/framework/interface/ui_manager.h"
#include "game/ui/rewards/keys/rewarded_keys_manager.h"
#include "game/ui/screens/mini_game_description_overlay_ui.h"

namespace zestivo {

void SetAsideOverlays::Close() {
  UIManager& ui = GameManager::UIManager();
  _closed = {OverlayTypes::TutorialHandOverlayUI, OverlayTypes::MiniGameDescriptionOverlayUI,
             OverlayTypes::KeySlotsRect3DOverlayUI, OverlayTypes::Floating3DRewardedKeyOverlayUI};
  // Only what was open stays listed, so Reopen brings up nothing that was not there before.
  std::erase_if(_closed, [&](OverlayTypes type) { return !ui.IsOverlayOpen(type); });
  for (const OverlayTypes type : _closed) ui.CloseOverlay(type);
}

void SetAsideOverlays::Reopen() {
  // The exchange empties the list, so a second Reopen without a Close does nothing.
  for (const OverlayTypes type : std::exchange(_closed, {})) {
    if (type == OverlayTypes::Floating3DRewardedKeyOverlayUI) {
      GameManager::RewardedKeysManager().ReopenKeyLayer();
      continue;
    }
    GameManager::UIManager().OpenOverlay(type);
    if (type == OverlayTypes::MiniGameDescriptionOverlayUI) MiniGameDescriptionOverlayUI::RestartDescription();
    if (type == OverlayTypes::TutorialHandOverlayUI) TutorialManager::RestartTutorialHand();
  }
}

}  // namespace zestivo
