/*
 * Runs `build` and then `levels`, unless that is empty, on one backstage node, and destroys the
 * node last.
 */
#include "game/minigames/shared/rehearsal.h"

#include "engine/scene/scene.h"

namespace zestivo {

void Rehearse(MiniGameManager& (*build)(Node& root), const std::function<void(Node& stage)>& levels) {
  Node& rehearsal = Scene::Backstage().AddChild("Rehearsal");
  build(rehearsal);
  if (levels) levels(rehearsal);
  rehearsal.Destroy();
}

}  // namespace zestivo
