/*
 * Turns the corners of the screen and of the play area into points on the overlay plane, and keeps
 * them in static fields for the floating items. `Initialize` records the instance and measures.
 * From then on a late update measures again when the screen's height has changed, and then has the
 * overlays place themselves by the new corners.
 */
#include "game/ui/rewards/bubbles/floating_3d_item_overlay_uis_handler.h"

#include "engine/render/camera.h"
#include "game/ui/framework/base_ui.h"
#include "game/ui/hud_layout.h"

namespace zestivo {

void Floating3DItemOverlayUIsHandler::Initialize() {
  _instance = this;
  UpdateBorders();
}

void Floating3DItemOverlayUIsHandler::UpdateBorders() {
  if (!_instance) return;
  _instance->_measuredHeight = Screen::Height();
  const Camera& camera = *_instance->_settings.camera;
  const float depth = glm::distance(camera.GetNode().Position(), _instance->_settings.overlaysParent->Position());
  ViewportTopLeft = camera.ViewportToWorld({0, 1, depth});
  ViewportBottomRight = camera.ViewportToWorld({1, 0, depth});
  // Viewport heights run from 0 at the bottom to 1 at the top: a band of 200 on a screen 2000 high
  // puts this edge at 0.9.
  PlayAreaTopLeft = camera.ViewportToWorld({0, 1 - hud::kDepth / Screen::Height(), depth});
  PlayAreaBottomRight = camera.ViewportToWorld({1, hud::kBannerStrip / Screen::Height(), depth});
}

void Floating3DItemOverlayUIsHandler::OnLateUpdate() {
  if (_instance != this || _measuredHeight == Screen::Height()) return;
  UpdateBorders();
  OverlayUI::UpdateOverlays();
}

Vec3 Floating3DItemOverlayUIsHandler::ScreenPointToOverlayUIPoint(Vec3 screenPoint) {
  return _instance->_settings.camera->ScreenToWorld(screenPoint);
}

}  // namespace zestivo
