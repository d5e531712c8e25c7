#pragma once

#include <vector>

#include "game/ui/framework/ui_types.h"

namespace zestivo {

/// The level's overlays that make way for the chest room.
class SetAsideOverlays {
 public:
  /// Closes those that are open, and remembers them.
  void Close();
  /// Opens them again, each starting anew.
  void Reopen();

 private:
  std::vector<OverlayTypes> _closed;
};

}  // namespace zestivo
