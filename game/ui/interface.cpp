/*
 * Builds the tree of screens and hands back what the scene's managers need. HUD panels and
 * overlays sit straight on the root canvas; popups, transitions and notices get canvases of their
 * own beneath it, each with its own stacking order. The connection popup and the feedback line are
 * kept as they are made, because the last steps pass them on.
 */
#include "game/ui/interface.h"

#include "engine/ui/canvas.h"
#include "game/framework/interface/ui_manager.h"
#include "game/framework/stacking.h"
#include "game/ui/rewards/bubbles/views/floating_overlays.h"
#include "game/ui/rewards/chests/views/chest_room_view.h"
#include "game/ui/rewards/item_popups/views/item_popup_views.h"
#include "game/ui/rewards/level_complete/views/level_complete_view.h"
#include "game/ui/screens/no_connection_popup_ui.h"
#include "game/ui/screens/views/views.h"

namespace zestivo {

Interface BuildInterface(Node& parent) {
  Node& root = AddCanvas(parent, "Interface", kHudOrder);
  AddGamePanel(root);
  AddDescriptionOverlay(root);
  AddTutorialHandOverlay(root);
  AddFloatingOverlays(root);
  AddLevelJumpPanels(root);

  Node& popups = AddCanvas(root, "Popups", kPopupOrder);
  AddLevelEndPopup(popups);
  AddSecondChancePopup(popups);
  // Nothing opens these two yet.
  AddLevelCompletePopup(popups);
  AddItemPopups(popups);

  AddTransitions(AddCanvas(root, "Transitions", kTransitionOrder));

  Node& notices = AddCanvas(root, "Notices", kNoticeOrder);
  AddRateUsOverlay(notices);
  NoConnectionPopupUI& noConnection = AddNoConnectionPopup(notices);
  const FeedbackLine feedback = AddFeedbackLine(notices);

  AddLoadingScreen(parent);

  // Added once the feedback line exists, because the settings refer to its text and animator.
  UIManager& manager = root.Add<UIManager>({.canvas = root.Get<Canvas>(),
                                            .feedbackText = feedback.text,
                                            .feedbackAnimator = feedback.animator,
                                            .defaultTransitions = {TransitionParticleTypes::HeavenParticles}});
  // The chest room hangs from `parent`, beside the root canvas, yet it is given the popups'
  // canvas.
  return {manager, noConnection, AddChestRoom(parent, popups.Get<Canvas>())};
}

}  // namespace zestivo
