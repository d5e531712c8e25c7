#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/dialog.h"

namespace zestivo {

struct DialogPanel {
  Node& node;
  std::vector<Button*> buttons;
};

/// What a dialog looks like: a card as tall as its message needs, a title plate, and a column of buttons.
DialogPanel AddDialogPanel(Node& parent, const Dialog::Settings& content);

}  // namespace zestivo
