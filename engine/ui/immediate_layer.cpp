/*
 * Runs the `draw` callback through `GuardedHook`, with a painter built afresh for each call and
 * covering the whole screen.
 */
#include "engine/ui/immediate_layer.h"

#include "engine/core/screen.h"
#include "engine/scene/hook_guard.h"

namespace zestivo {

void ImmediateLayer::Draw(DrawList& list) {
  const UiFrame frame{.rect = {{0, 0}, Screen::Size()}};
  Painter painter(list, frame);
  GuardedHook(*this, "Draw", [&] { _settings.draw(painter); });
}

}  // namespace zestivo
