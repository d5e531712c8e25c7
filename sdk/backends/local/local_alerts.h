#pragma once

#include "engine/ui/dialog.h"
#include "sdk/backends/alert_service.h"

namespace zestivo::sdk {

/// The engine's own dialog, which suspends the game.
class LocalAlerts final : public AlertService {
 public:
  void Show(const Alert& alert, std::function<void(int result)> done) override {
    // An alert's main button is its first, a dialog's its last.
    Dialog::Show({.title = alert.title,
                  .message = alert.message,
                  .buttons = {alert.secondButton, alert.firstButton},
                  .onClosed = [done](int button) { done(button == Dialog::kDismissed ? button : 1 - button); }});
  }
};

}  // namespace zestivo::sdk
