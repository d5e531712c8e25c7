#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/ui/atlas.h"

namespace zestivo {

/// An SVG picture and its rasters, one for each power of two at which it has been shown; for those too large for the
/// atlas, one for each power of its square root. Those are forgotten once they have left the screen and another is
/// needed. The root tag may limit the rasters' size with `data-largest-raster`, in pixels on the longest side, for a
/// picture that is only soft gradients.
class VectorArt {
 public:
  /// The one object for that text, which lives as long as the process. Throws `FormatError`.
  static VectorArt& Shared(std::string_view svg);

  Vec2 Size() const { return _size; }
  /// A raster that is sharp at that many pixels for each of the art's units, and never more than twice too fine.
  TextureRegion RasterFor(float pixelsPerUnit);

 private:
  struct Raster {
    TextureRegion region;
    double lastShown = 0;
  };

  explicit VectorArt(std::string_view svg);

  static std::map<std::string, VectorArt, std::less<>>& All();
  static void ForgetIdleRasters();

  TextureRegion Rasterize(float pixelsPerUnit) const;

  std::string _svg;
  Vec2 _size;
  float _largestRaster;            ///< Pixels on the longest side.
  std::map<int, Raster> _rasters;  ///< By the power of two, in halves.
};

}  // namespace zestivo
