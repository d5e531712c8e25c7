/*
 * Switches its box off before passing the cut on, so a second contact cannot repeat it.
 */
#include "game/minigames/blend_game/collider_part.h"

#include "engine/physics/colliders.h"
#include "game/minigames/blend_game/blend_object.h"

namespace zestivo::blend_game {

void ColliderPart::OnTriggerEnter(Collider&) {
  GetNode().Get<BoxCollider>().SetEnabled(false);
  _blendObject->Blend(_blendPercent);
}

}  // namespace zestivo::blend_game
