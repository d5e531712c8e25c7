#pragma once

#include <future>
#include <map>
#include <string>
#include <string_view>

#include "engine/ui/atlas.h"

namespace zestivo {

/// An SVG picture and its rasters, one for each power of two at which it has been shown; for those too large for the
/// atlas, one for each power of its square root. Those are forgotten once they have left the screen and another is
/// needed. A finer raster that is at hand serves where it is at most twice too fine, so that art that grows into view
/// is not rasterised again at every step when its full size has been made. The root tag may limit the rasters' size
/// with `data-largest-raster`, in pixels on the longest side, for a picture that is only soft gradients.
class VectorArt {
 public:
  /// The one object for that text, which lives as long as the process. Throws `FormatError`.
  static VectorArt& Shared(std::string_view svg);

  Vec2 Size() const { return _size; }
  /// A raster that is sharp at that many pixels for each of the art's units, and never more than twice too fine.
  TextureRegion RasterFor(float pixelsPerUnit);
  /// Makes, on a thread of its own that gives way to the others, the raster that `RasterFor` will give for that many
  /// pixels, for art that is about to be shown large: the frame that first shows it then only uploads it, and waits if
  /// it is not done yet. The raster stays until it has been shown, and goes then as any other.
  void Prepare(float pixelsPerUnit);

 private:
  struct Raster {
    TextureRegion region;
    double lastShown = 0;
    std::future<Bitmap> pending;  ///< Of a prepared raster that has not been placed yet.
  };

  explicit VectorArt(std::string_view svg);

  static std::map<std::string, VectorArt, std::less<>>& All();
  static void ForgetIdleRasters();

  static bool IsDone(const Raster& raster);

  /// The level of the raster for that many pixels of the art's units, by the power of two in halves, and the least
  /// pixels that would do.
  std::pair<int, float> LevelFor(float pixelsPerUnit) const;
  /// Of the raster of that level, for each of the art's units.
  float PixelsOf(int level) const;
  int WidthOf(int level) const;
  /// Puts the bitmap made for that level where drawing finds it.
  TextureRegion Place(Bitmap bitmap, int level) const;

  std::string _svg;
  Vec2 _size;
  float _largestRaster;            ///< Pixels on the longest side.
  std::map<int, Raster> _rasters;  ///< By the power of two, in halves.
};

}  // namespace zestivo
