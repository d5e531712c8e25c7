#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/ui/atlas.h"

namespace zestivo {

/// An SVG picture and its rasters, one for each power of two at which it has been shown.
class VectorArt {
 public:
  /// The one object for that text, which lives as long as the process. Throws `FormatError`.
  static VectorArt& Shared(std::string_view svg);

  Vec2 Size() const { return _size; }
  /// A raster that is sharp at that many pixels for each of the art's units, and never more than twice too fine.
  const TextureRegion& RasterFor(float pixelsPerUnit);

 private:
  explicit VectorArt(std::string_view svg);

  TextureRegion Rasterize(float pixelsPerUnit) const;

  std::string _svg;
  Vec2 _size;
  std::map<int, TextureRegion> _rasters;
};

}  // namespace zestivo
