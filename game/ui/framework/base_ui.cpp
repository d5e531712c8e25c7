/*
 * Flips each flag before calling the hooks, so a hook that repeats the request returns at once.
 * The signals come last, when the node is already switched.
 */
#include "game/ui/framework/base_ui.h"

#include "engine/scene/node.h"

namespace zestivo {

void BaseUI::Initialize() {
  if (!std::exchange(_isInitialized, true)) OnInitialize();
}

void BaseUI::Open(const Value& parameters) {
  if (std::exchange(_isOpen, true)) return;
  OnBeforeOpen(parameters);
  GetNode().SetActive(true);
  OnAfterOpen(parameters);
  Opened.Raise();
}

void BaseUI::Close() {
  if (!std::exchange(_isOpen, false)) return;
  OnBeforeClose();
  GetNode().SetActive(false);
  OnAfterClose();
  Closed.Raise();
}

}  // namespace zestivo
