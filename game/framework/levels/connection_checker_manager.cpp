/*
 * Asks the platform whether the device is online, and opens and closes the popup on request. When
 * the settings name no popup, Initialize has to find one before OpenPopup or ClosePopup is called.
 */
#include "game/framework/levels/connection_checker_manager.h"

#include "engine/platform/reachability.h"
#include "engine/scene/scene.h"
#include "game/ui/screens/no_connection_popup_ui.h"

namespace zestivo {

void ConnectionCheckerManager::Initialize() {
  if (!_noConnectionPopupUI) _noConnectionPopupUI = Scene::Root().FindInTree<NoConnectionPopupUI>();
}

bool ConnectionCheckerManager::CheckIsConnectionValid() const { return Reachability::IsReachable(); }

void ConnectionCheckerManager::OpenPopup() { _noConnectionPopupUI->Open(); }

void ConnectionCheckerManager::ClosePopup() { _noConnectionPopupUI->Close(); }

}  // namespace zestivo
