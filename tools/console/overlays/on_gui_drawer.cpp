/*
 * Gives a named overlay its node and per-frame action, using a shared map to refuse a name that is
 * already live.
 */
#include "tools/console/overlays/on_gui_drawer.h"

#include "sdk/core/kit_node.h"
#include "sdk/core/quorvel_sdk.h"

namespace zestivo::console {

Debugging::OnGUIDrawer::OnGUIDrawer(std::string customIdentifier) : identifier(std::move(customIdentifier)) {
  if (const auto found = _guiDrawers.find(identifier); found != _guiDrawers.end() && found->second) {
    sdk::QuorvelSDK::LogError("Debugging", "OnGuiDrawer already Instantiated! " + identifier);
    return;
  }
  _behaviourInstance = sdk::AddKitNode("~OnGUIDrawer#" + identifier).Add<OnGUIDrawerBehaviour>();
  _guiDrawers[identifier] = _behaviourInstance;
}

void Debugging::OnGUIDrawer::SetOnGUI(std::function<void()> onGUIAction) {
  if (_behaviourInstance) _behaviourInstance->OnGUIAction = std::move(onGUIAction);
}

void Debugging::OnGUIDrawer::Destroy() {
  // A refused drawer must stop here: erasing by name would take the live drawer's entry off the
  // map.
  if (!_behaviourInstance) return;
  _guiDrawers.erase(identifier);
  Node& node = _behaviourInstance->GetNode();
  node.SetActive(false);
  node.Destroy();
  _behaviourInstance = nullptr;
}

}  // namespace zestivo::console
