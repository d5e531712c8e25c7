#pragma once

#include "game/art/shapes/shape.h"

namespace zestivo::pick_the_papper {

// The sushi bar's props. Each faces -z.

/// About 6 across, centred on the origin, with a view of a mountain.
art::Shape RoundWindow(Color sky);
/// A row of cloth flaps that hang down to y = 0 from far above.
art::Shape Curtain(Color cloth);
/// Hangs from the origin on a cord 3 long.
art::Shape Lantern();
/// 2 tall, standing on y = 0, without its waving paw.
art::Shape LuckyCat();
/// Points up from the shoulder at the origin.
art::Shape LuckyCatPaw();
/// A pair, 1.7 long along y, held at the origin.
art::Shape Chopsticks();
/// A row 7 long and low enough to see over, standing on y = 0.
art::Shape Tableware();

}  // namespace zestivo::pick_the_papper
