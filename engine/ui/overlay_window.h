#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "engine/ui/widget.h"

namespace zestivo {

/// A panel that floats above the game and takes every touch that lands on it, so that none reaches what lies below.
/// A finger that lands on it where no control of its own does moves it; it stays on the screen.
class OverlayWindow final : public Control {
 public:
  /// Above the game's canvases and its dialogs' dimming, and just below the developer console.
  static constexpr int kOrder = 32765;

  struct Settings {
    Ref<Widget> body;  ///< Where its content goes.
    bool interactable = true;
  };

  explicit OverlayWindow(Settings settings) : Control(settings.interactable), _settings(std::move(settings)) {}

  Node& Body() const { return _settings.body ? _settings.body->GetNode() : GetNode(); }
  bool IsOpen() const { return GetNode().IsActive(); }
  void Open() { GetNode().SetActive(true); }
  /// Hides it; `Open` shows it again where it was.
  void Close();
  /// Moves it by that much on the screen, as far as the screen allows.
  void MoveBy(Vec2 screenDelta);

  Signal<> Closed;

 private:
  void OnPointerDrag(const PointerEvent& event) override { MoveBy(event.delta); }

  Settings _settings;
};

struct OverlayWindowLook {
  std::string title;
  bool closable = true;  ///< Shows a close button in the title bar.
};

/// A window in the game's look: a paper card under an orange title bar, with a close button.
OverlayWindow& AddOverlayWindow(Node& parent, std::string name, const Placement& placement,
                                const OverlayWindowLook& look = {});

}  // namespace zestivo
