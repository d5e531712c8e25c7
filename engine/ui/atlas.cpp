/*
 * Packs pictures onto shelves, rows stacked up the height of shared square pages, and answers with
 * the part of the page where each one landed. `Add` gets a shelf from `ShelfFor`, moves its free
 * corner to the right and pastes the picture with its rim. A picture too large for that skips the
 * shelves.
 */
#include "engine/ui/atlas.h"

namespace zestivo {
namespace {

constexpr int kPageSize = 1024;
constexpr int kShelfStep = 16;
constexpr Sampling kSampling{.repeat = false, .mipmaps = false};

/// The picture with its rim repeated once all round, so that filtering never reaches a neighbour.
Bitmap WithRim(const Bitmap& picture) {
  Bitmap framed(picture.width + 2, picture.height + 2);
  for (int y = -1; y <= picture.height; ++y) {
    for (int x = -1; x <= picture.width; ++x) {
      framed.At(x + 1, y + 1) = picture.At(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
    }
  }
  return framed;
}

/// Only the device keeps the pixels.
std::shared_ptr<Texture> Pasted(Bitmap picture) {
  auto texture = std::make_shared<Texture>(picture.width, picture.height, kSampling);
  texture->Paste(std::move(picture), {0, 0});
  return texture;
}

}  // namespace

TextureRegion Atlas::Add(Bitmap picture) {
  const glm::ivec2 size(picture.width, picture.height);
  if (std::max(size.x, size.y) > kLargestPacked) return {Pasted(std::move(picture))};

  Shelf& shelf = ShelfFor(size + 2);
  // The rim takes a pixel on each side, so the picture itself starts one pixel in, and the uv
  // leaves the rim out.
  const glm::ivec2 corner = shelf.free + 1;
  shelf.free.x += size.x + 2;
  shelf.page->Paste(WithRim(picture), corner - 1);
  return {shelf.page, {Vec2(corner) / float(kPageSize), Vec2(corner + size) / float(kPageSize)}};
}

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 size) {
  // Rounded up to a step of 16 so that similar heights share a shelf: 50 becomes 64, which suits
  // shelves from 64 to 96 high.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : _shelves) {
    const bool suits = shelf.height >= height && shelf.height <= height * 3 / 2;
    if (suits && shelf.free.x + size.x <= kPageSize) return shelf;
  }
  // Without shelves the top counts as a full page, so the next test fails before it could call
  // `back()` on an empty vector.
  const int top = _shelves.empty() ? kPageSize : _shelves.back().free.y + _shelves.back().height;
  if (top + height <= kPageSize) return _shelves.emplace_back(Shelf{_shelves.back().page, {0, top}, height});
  const auto page = std::make_shared<Texture>(kPageSize, kPageSize, kSampling);
  return _shelves.emplace_back(Shelf{page, {0, 0}, height});
}

}  // namespace zestivo
