/*
 * Turns the counted paint into lit stars, catching up in index order on each update, so a lit star
 * never goes out.
 */
#include "game/minigames/magic_pepper/star_meter.h"

#include "game/art/effects/bursts.h"
#include "game/art/effects/motions.h"
#include "game/minigames/magic_pepper/models.h"

namespace zestivo::magic_pepper {

void StarMeter::OnUpdate() {
  const ChangeCounterBehaviour& watcher = *_settings.watcher;
  const float share = static_cast<float>(watcher.Counter->Count()) / watcher.PaintValue;
  // Rounds down: of 5 stars, a share of 0.5 gives 2.5 and so 2 lit. Going past the goal still
  // gives 5.
  const int due =
      std::min(static_cast<int>(share * std::ssize(_settings.stars)), static_cast<int>(_settings.stars.size()));
  while (_lit < due) Light(_lit++);
}

void StarMeter::Light(int star) {
  MeshRenderer& renderer = *_settings.stars[star];
  Material& material = renderer.Materials.at(0);
  material.color = kGold;
  material.glow = 0.45f;
  Node& node = renderer.GetNode();
  art::Squash(node, -0.35f, 0.5f);
  art::Wobble(node, 25, 0.7f);
  art::BurstSparkles(*node.Parent(), node.Position(), {.scale = node.WorldScale().x * 1.4f});
  Lit.Raise(star);
}

}  // namespace zestivo::magic_pepper
