#include "tools/console/views/commands_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/widget.h"

namespace zestivo::console {

InGameConsoleCommandsPanel& InGameConsoleCommandsPanel::InitializePanel(Node& parent) {
  if (_instance) return *_instance;
  Node& node = AddWidget(parent, "~CommandsPanel", {.anchor = {{0, 0.1f}, {1, 1}}, .touchable = true});
  node.Add<Image>(Image::Settings{.tint = {0, 0, 0, 0.87f}});
  _instance = &node.Add<InGameConsoleCommandsPanel>();
  node.SetActive(false);
  return *_instance;
}

InGameConsoleCommandsPanel::~InGameConsoleCommandsPanel() {
  if (_instance == this) _instance = nullptr;
}

}  // namespace zestivo::console
