#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "tools/console/debugging/debugging.h"

namespace zestivo::console {

/// A named overlay of the developer tools: a persistent node "~OnGUIDrawer#" + name, which holds the overlay's widgets,
/// and an action that brings them up to date every frame. At most one live drawer has a name.
class Debugging::OnGUIDrawer {
 public:
  class OnGUIDrawerBehaviour final : public Component {
   public:
    std::function<void()> OnGUIAction;

   private:
    void OnLateUpdate() override {
      if (OnGUIAction) OnGUIAction();
    }
  };

  /// A name that a live drawer has already is refused with an error line: this drawer then has no node, shows
  /// nothing, and leaves the other one alone.
  explicit OnGUIDrawer(std::string customIdentifier);

  bool IsLive() const { return static_cast<bool>(_behaviourInstance); }
  /// Where the overlay's widgets go. Throws for a drawer that was refused or destroyed.
  Node& GetNode() const { return _behaviourInstance->GetNode(); }
  void SetOnGUI(std::function<void()> onGUIAction);
  /// Takes the name off the registry and the node out of the scene. Does nothing for a refused drawer.
  void Destroy();

  std::string identifier;
  Ref<OnGUIDrawerBehaviour> _behaviourInstance;

 private:
  /// A drawer whose node is gone, with the scene that held it, no longer holds its name.
  static inline std::map<std::string, Ref<OnGUIDrawerBehaviour>, std::less<>> _guiDrawers;
};

}  // namespace zestivo::console
