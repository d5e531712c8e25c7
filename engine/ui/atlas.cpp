#include "engine/ui/atlas.h"

namespace zestivo {
namespace {

constexpr int kPageSize = 1024;
constexpr int kLargestPacked = 400;
constexpr int kShelfStep = 16;
constexpr Sampling kSampling{.repeat = false, .mipmaps = false};

/// Repeats the picture's rim once all round, so that filtering never reaches a neighbour.
void CopyWithRim(const Bitmap& picture, Bitmap& page, glm::ivec2 corner) {
  for (int y = -1; y <= picture.height; ++y) {
    for (int x = -1; x <= picture.width; ++x) {
      page.At(corner.x + x, corner.y + y) =
          picture.At(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
    }
  }
}

}  // namespace

TextureRegion Atlas::Add(Bitmap picture) {
  const glm::ivec2 size(picture.width, picture.height);
  if (std::max(size.x, size.y) > kLargestPacked) return {std::make_shared<Texture>(std::move(picture), kSampling)};

  Shelf& shelf = ShelfFor(size + 2);
  const glm::ivec2 corner = shelf.free + 1;
  shelf.free.x += size.x + 2;
  CopyWithRim(picture, shelf.page->EditRows(shelf.free.y, shelf.height), corner);
  return {shelf.page, {Vec2(corner) / float(kPageSize), Vec2(corner + size) / float(kPageSize)}};
}

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 size) {
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : _shelves) {
    const bool suits = shelf.height >= height && shelf.height <= height * 3 / 2;
    if (suits && shelf.free.x + size.x <= kPageSize) return shelf;
  }
  const int top = _shelves.empty() ? kPageSize : _shelves.back().free.y + _shelves.back().height;
  if (top + height <= kPageSize) return _shelves.emplace_back(Shelf{_shelves.back().page, {0, top}, height});
  const auto page = std::make_shared<Texture>(Bitmap(kPageSize, kPageSize, kClear), kSampling);
  return _shelves.emplace_back(Shelf{page, {0, 0}, height});
}

}  // namespace zestivo
