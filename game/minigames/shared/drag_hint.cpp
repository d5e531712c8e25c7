/*
 * Adds up drag lengths and ends the tutorial once, on reaching the threshold.
 */
#include "game/minigames/shared/drag_hint.h"

namespace zestivo {

void DragHint::Dragged(Vec2 delta) {
  if (_dragged >= kDistance) return;
  _dragged += glm::length(delta);
  if (_dragged >= kDistance) _tutorial->Finish();
}

}  // namespace zestivo
