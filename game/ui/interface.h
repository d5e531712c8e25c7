#pragma once

#include "engine/scene/node.h"

namespace zestivo {

class ChestOpeningMetaMiniGameManager;
class NoConnectionPopupUI;
class UIManager;

/// What the managers of the scene are wired to.
struct Interface {
  Ref<UIManager> uiManager;
  Ref<NoConnectionPopupUI> noConnectionPopup;
  Ref<ChestOpeningMetaMiniGameManager> chestRoom;
};

/// Builds every screen under `parent`. The loading screen shows at once; all else waits for `UIManager::Initialize`.
Interface BuildInterface(Node& parent);

}  // namespace zestivo
