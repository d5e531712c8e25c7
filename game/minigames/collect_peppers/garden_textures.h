#pragma once

#include "engine/core/color.h"
#include "engine/render/texture.h"

namespace zestivo::collect_peppers {

/// Rounded flagstones of a few shades, four by four.
TexturePtr Flagstones();
/// Fallen leaves, strewn over a lawn.
TexturePtr LeafLitter(Color lawn);
/// One light and one dark lane of a mower, running along u.
TexturePtr MownLawn();

}  // namespace zestivo::collect_peppers
