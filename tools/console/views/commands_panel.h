#pragma once

#include "engine/scene/component.h"

namespace zestivo {
class Node;
}

namespace zestivo::console {

/// The console's second panel, which lists the commands.
class InGameConsoleCommandsPanel final : public Component {
 public:
  /// Builds the panel under `parent` once, hidden; later calls give the same panel.
  static InGameConsoleCommandsPanel& InitializePanel(Node& parent);

  ~InGameConsoleCommandsPanel() override;

 private:
  static inline InGameConsoleCommandsPanel* _instance = nullptr;
};

}  // namespace zestivo::console
