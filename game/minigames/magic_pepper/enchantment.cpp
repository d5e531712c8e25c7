/*
 * Paints only where the pepper itself was hit, then reports the landing whatever was hit.
 */
#include "game/minigames/magic_pepper/enchantment.h"

namespace zestivo::magic_pepper {

void Enchantment::OnHit(Collider& hit, Vec3 point) {
  const bool onPepper = &hit == _settings.pepper.Get();
  if (onPepper) _settings.painter->PaintAt(point, _settings.opacity);
  Landed.Raise(point, onPepper);
}

}  // namespace zestivo::magic_pepper
