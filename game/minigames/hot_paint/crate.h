#pragma once

#include "game/minigames/hot_paint/levels.h"
#include "game/minigames/hot_paint/spray_jet.h"
#include "game/minigames/shared/drag_tool/change_counter_behaviour.h"

namespace zestivo::hot_paint {

/// What the crates of all layouts share; only one is ever shown.
struct PaintShop {
  std::shared_ptr<Texture> texture;
  Ref<ChangeCounter> counter;
  Ref<SprayJet> jet;
};

/// A texture for the peppers with no paint on it.
std::shared_ptr<Texture> BareTexture();

/// Fills the node with the crate and its paintable peppers. Returns the watcher that tells when they are done.
ChangeCounterBehaviour& AddCrate(Node& node, const Layout& layout, const PaintShop& shop);

}  // namespace zestivo::hot_paint
