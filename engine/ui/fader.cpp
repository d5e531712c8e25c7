/*
 * Climbs from the node to the root; one enabled fader that isn't interactable settles it, and
 * disabled faders are passed over.
 */
#include "engine/ui/fader.h"

#include "engine/scene/node.h"

namespace zestivo {

bool Fader::AllowsInteraction(const Node& node) {
  const Fader* fader = node.Find<Fader>();
  if (fader && fader->IsEnabled() && !fader->Interactable) return false;
  return !node.Parent() || AllowsInteraction(*node.Parent());
}

}  // namespace zestivo
