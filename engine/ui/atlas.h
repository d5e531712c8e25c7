#pragma once

#include <vector>

#include "engine/render/draw_vertex.h"
#include "engine/render/texture.h"

namespace zestivo {

/// A part of a texture.
struct TextureRegion {
  TexturePtr texture;
  Rect uv = kWholeTexture;
};

/// Packs small pictures into a few shared textures, so that they are drawn together. Nothing is ever taken out.
class Atlas {
 public:
  /// A larger picture gets a texture of its own, which goes with the last region that shows it; a page never goes.
  static constexpr int kLargestPacked = 256;

  TextureRegion Add(Bitmap picture);

 private:
  struct Shelf {
    std::shared_ptr<Texture> page;
    glm::ivec2 free;  ///< Where the next picture goes.
    int height;
  };

  Shelf& ShelfFor(glm::ivec2 size);

  std::vector<Shelf> _shelves;
};

}  // namespace zestivo
