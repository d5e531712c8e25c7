#pragma once

#include "engine/render/painting/paint_map.h"
#include "engine/render/texture.h"
#include "game/minigames/hot_paint/levels.h"

namespace zestivo::hot_paint {

inline constexpr int kTextureSize = 384;
inline constexpr Color kUnpainted = Color::Hex(0xEAF5CC);

/// What painting a layout needs. One texture covers the crate's face, and each pepper is mapped to it from the front.
struct PaintJob {
  struct Pepper {
    Vec3 position;
    MeshPtr mesh;
    std::vector<Vec2> probes;  ///< Texture coordinates spread over its skin.
  };

  std::vector<Pepper> peppers;
  std::shared_ptr<const PaintMap> map;
  TexturePtr pattern;
};

/// Made once for each of `Layouts()`.
const PaintJob& PaintJobOf(const Layout& layout);

}  // namespace zestivo::hot_paint
