#pragma once

#include "engine/ui/image.h"
#include "game/minigames/shared/drag_tool/drag_tool_input.h"

namespace zestivo::microscope_search {

using MicroscopeSearchInputManager = DragToolInput;

/// The look through the eyepiece, which opens and closes behind a full-screen fade.
struct MicroscopeViewScenario {
  static constexpr float kFadeIn = 0.35f;
  static constexpr float kFadeOut = 0.5f;

  Ref<Node> Container;
  Ref<Image> Overlay;  ///< Takes no touches, so that none are lost while it covers the screen.
  Ref<MicroscopeSearchInputManager> InputManager;

  void StartScenario() const { Switch(true); }
  void EndScenario() const { Switch(false); }

 private:
  /// Covers the screen, shows or hides the view and the input under the cover, and uncovers it.
  void Switch(bool open) const;
};

}  // namespace zestivo::microscope_search
