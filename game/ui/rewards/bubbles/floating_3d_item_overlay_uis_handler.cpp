#include "game/ui/rewards/bubbles/floating_3d_item_overlay_uis_handler.h"

#include "engine/render/camera.h"

namespace zestivo {

void Floating3DItemOverlayUIsHandler::Initialize() {
  _instance = this;
  UpdateBorders();
}

void Floating3DItemOverlayUIsHandler::UpdateBorders() {
  if (!_instance) return;
  const Camera& camera = *_instance->_settings.camera;
  const float depth = glm::distance(camera.GetNode().Position(), _instance->_settings.overlaysParent->Position());
  ViewportTopLeft = camera.ViewportToWorld({0, 1, depth});
  ViewportBottomRight = camera.ViewportToWorld({1, 0, depth});
}

Vec3 Floating3DItemOverlayUIsHandler::ScreenPointToOverlayUIPoint(Vec3 screenPoint) {
  return _instance->_settings.camera->ScreenToWorld(screenPoint);
}

}  // namespace zestivo
