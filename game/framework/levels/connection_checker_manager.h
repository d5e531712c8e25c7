#pragma once

#include "engine/scene/component.h"

namespace zestivo {

class NoConnectionPopupUI;

/// Says whether the device is online, and works the scene's no-connection popup.
class ConnectionCheckerManager final : public Component {
 public:
  struct Settings {
    Ref<NoConnectionPopupUI> noConnectionPopup;  ///< Looked for in the scene when left out.
  };

  explicit ConnectionCheckerManager(Settings settings) : _noConnectionPopupUI(settings.noConnectionPopup) {}

  void Initialize();
  bool CheckIsConnectionValid() const;
  // The popup is opened directly, so it does not displace the active one of `UIManager`.
  void OpenPopup();
  void ClosePopup();

 private:
  Ref<NoConnectionPopupUI> _noConnectionPopupUI;
};

}  // namespace zestivo
