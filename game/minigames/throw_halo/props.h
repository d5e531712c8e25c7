#pragma once

#include "game/art/shapes/shape.h"

namespace zestivo::throw_halo {

// The small things of the fiesta. Each stands on y = 0 and faces -z.

/// Held at the origin.
art::Shape Maraca();
/// These two have room for an eater.
art::Shape Cart();
art::Shape RodeoBarrel();
/// A woven blanket with fringes, long along z.
art::Shape Serape(Vec2 size);
/// Its board is centred on `kSignBoard`.
art::Shape Signpost();
inline constexpr Vec3 kSignBoard{0, 0.82f, -0.1f};
art::Shape ClayPot(Color stripe);
art::Shape PricklyPear();
art::Shape Saguaro();
art::Shape Agave();
art::Shape Stones();

}  // namespace zestivo::throw_halo
