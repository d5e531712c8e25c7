/*
 * Draws a sprite as a grid of quads. `GridOf` splits each axis into strips for a plain,
 * nine-sliced or tiled picture, `AddFringe` adds a fading strip at both ends, and `PieceOf` turns
 * each pairing of a column and a row into a quad. Strip positions are in the units of the widget's
 * rectangle, while sprite shares are fractions that `PieceOf` maps into the texture region. A
 * partly filled image sends its quads through `FillCutter` before they are painted.
 */
#include "engine/ui/image.h"

#include "engine/ui/fill_cutter.h"
#include "engine/ui/painter.h"

namespace zestivo {
namespace {

constexpr float kMostTilesAcross = 64;

/// A stretch of the image along one axis, and the share of the sprite that it shows.
struct Strip {
  float from;
  float to;
  float spriteFrom = 0;
  float spriteTo = 1;
  float alphaFrom = 1;
  float alphaTo = 1;
};
using Strips = std::vector<Strip>;

/// The image as columns times rows, and the local units for each of the sprite's.
struct Grid {
  Strips columns;
  Strips rows;
  Vec2 scale;
};

Strips SliceAxis(float from, float to, float nearBorder, float farBorder, float spriteLength, float scale) {
  if (nearBorder + farBorder <= 0) return {{from, to}};
  // Borders keep their scaled size and the middle takes the rest: for 0 to 100, borders of 10, a
  // sprite length of 30 and scale 2, the strips are 0–20, 20–80 and 80–100, each showing a third
  // of the sprite.
  const Strip middle{from + nearBorder * scale, to - farBorder * scale, nearBorder / spriteLength,
                     1 - farBorder / spriteLength};
  return {{from, middle.from, 0, middle.spriteFrom}, middle, {middle.to, to, middle.spriteTo, 1}};
}

// Where the corners do not fit, they shrink alike on both axes and so stay round.
Grid Slice(const Rect& rect, const Sprite& sprite, float scale) {
  const auto [left, bottom, right, top] = sprite.GetBorders();
  // Borders of 20 + 20 in a width of 30 bring the scale down to 0.75 for both axes. The test
  // avoids dividing by zero when an axis has no borders.
  if (left + right > 0) scale = std::min(scale, rect.Size().x / (left + right));
  if (bottom + top > 0) scale = std::min(scale, rect.Size().y / (bottom + top));
  return {SliceAxis(rect.min.x, rect.max.x, left, right, sprite.Size().x, scale),
          SliceAxis(rect.min.y, rect.max.y, bottom, top, sprite.Size().y, scale), Vec2(scale)};
}

Strips TileAxis(float from, float to, float tile, float offset) {
  // Past the cap the tiles are stretched to cover the length, since `at` spreads however many
  // there are over all of it.
  const float tiles = std::min((to - from) / std::abs(tile), kMostTilesAcross);
  const float first = Repeat(-offset, 1);
  const auto at = [&](float progress) { return Lerp(from, to, (progress - first) / tiles); };
  Strips strips;
  // Cuts the first and last tiles where the range ends. For 0 to 100 with tiles of 40 and an
  // offset of 0.25, `first` is 0.75 and `tiles` 2.5, which gives 0–10, 10–50, 50–90 and 90–100;
  // the outer two show the sprite's last and first quarter.
  for (float index = 0; index < first + tiles; ++index) {
    const float start = std::max(index, first);
    const float end = std::min(index + 1, first + tiles);
    strips.push_back({at(start), at(end), start - index, end - index});
  }
  return strips;
}

Grid GridOf(const Image& image, const Rect& rect) {
  const Sprite& sprite = image.Picture;
  // Tiling wins over borders when a sprite has both.
  if (sprite && image.Tiled) {
    const Vec2 tile = sprite.Size() * image.SpriteScale;
    return {TileAxis(rect.min.x, rect.max.x, tile.x, image.TileOffset.x),
            TileAxis(rect.min.y, rect.max.y, tile.y, image.TileOffset.y), Vec2(image.SpriteScale)};
  }
  if (sprite && sprite.GetBorders() != Borders{}) return Slice(rect, sprite, image.SpriteScale);
  return {{{rect.min.x, rect.max.x}}, {{rect.min.y, rect.max.y}}, sprite ? rect.Size() / sprite.Size() : Vec2(1)};
}

Rect FitInside(const Rect& rect, Vec2 shape) {
  const Vec2 half = shape * std::min(rect.Size().x / shape.x, rect.Size().y / shape.y) / 2.0f;
  return {rect.Center() - half, rect.Center() + half};
}

/// Carries the outermost pixels a little further while fading them out.
void AddFringe(Strips& strips, float width) {
  if (width <= 0 || strips.empty()) return;
  // Copies, because `push_back` may reallocate and would leave references dangling.
  const Strip first = strips.front();
  const Strip last = strips.back();
  strips.push_back({first.from - width, first.from, first.spriteFrom, first.spriteFrom, 0, 1});
  strips.push_back({last.to, last.to + width, last.spriteTo, last.spriteTo, 1, 0});
}

Quad PieceOf(const Strip& column, const Strip& row, const Rect& uv) {
  const auto corner = [&](float x, float y) {
    const Vec2 inSprite(Lerp(column.spriteFrom, column.spriteTo, x), Lerp(row.spriteFrom, row.spriteTo, y));
    const float alpha = Lerp(column.alphaFrom, column.alphaTo, x) * Lerp(row.alphaFrom, row.alphaTo, y);
    // `std::lerp` returns its exact ends at 0 and 1, so neighbouring pieces meet on identical
    // coordinates.
    return DrawVertex{{std::lerp(column.from, column.to, x), std::lerp(row.from, row.to, y), 0},
                      uv.min + uv.Size() * inSprite,
                      kWhite.WithAlpha(alpha)};
  };
  // The corners go round the edge in order, as `FillCutter` joins each one to the next.
  return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

}  // namespace

Image::Image(Settings settings)
    : Picture(std::move(settings.sprite)),
      Tint(settings.tint),
      FillDirection(settings.fill),
      KeepAspect(settings.keepAspect),
      Tiled(settings.tiled),
      SpriteScale(settings.spriteScale) {
  SetFillAmount(settings.fillAmount);
}

void Image::Draw(Painter& painter, const Rect& rect) const {
  if (_fillAmount <= 0 || Tint.a <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0) return;
  const Rect area = KeepAspect && Picture ? FitInside(rect, Picture.Size()) : rect;
  Grid grid = GridOf(*this, area);
  AddFringe(grid.columns, painter.FringeWidth());
  AddFringe(grid.rows, painter.FringeWidth());
  const TextureRegion region = painter.RegionOf(Picture, grid.scale);
  // The fill is measured on the fitted area, not on the whole widget.
  const FillCutter cutter(area, FillDirection, _fillAmount);
  for (const Strip& row : grid.rows) {
    for (const Strip& column : grid.columns) {
      const Quad piece = PieceOf(column, row, region.uv);
      // A full image skips the cutter, which would cut the fringe off at the edge of the area.
      if (_fillAmount >= 1) {
        painter.Picture(region.texture, piece, Tint);
      } else {
        for (const FillCutter::Polygon& part : cutter.Cut(piece)) painter.Picture(region.texture, part, Tint);
      }
    }
  }
}

Image& AddImage(Node& parent, std::string name, Placement placement, Image::Settings settings) {
  if (placement.size == Vec2(0) && placement.anchor.min == placement.anchor.max) {
    placement.size = settings.sprite.Size() * settings.spriteScale;
  }
  return AddWidget(parent, std::move(name), placement).Add<Image>(std::move(settings));
}

}  // namespace zestivo
