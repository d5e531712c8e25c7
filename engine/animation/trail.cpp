/*
 * Feeds the node's position to the ribbon, and empties it on disabling.
 */
#include "engine/animation/trail.h"

namespace zestivo {

void Trail::OnDisable() {
  VisualEffect::OnDisable();
  Clear();
}

void Trail::Advance() { _ribbon.Follow(GetNode().Position(), Time::Delta(_timeline), Style.seconds); }

}  // namespace zestivo
