#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace zestivo {

/// Pixels in memory. Row 0 is the bottom one, where v is 0.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Rgba8> pixels;

  Bitmap() = default;
  Bitmap(int columns, int rows, Color fill = kWhite) : width(columns), height(rows), pixels(columns * rows, fill) {}

  Rgba8& At(int x, int y) { return pixels[y * width + x]; }
  const Rgba8& At(int x, int y) const { return pixels[y * width + x]; }
};

struct Sampling {
  bool repeat = true;
  bool smooth = true;
  bool mipmaps = true;
};

/// Pixels to be copied into a texture, with their bottom left corner there.
struct TexturePatch {
  glm::ivec2 corner;
  Bitmap pixels;
};

/// A picture that materials and widgets show. Drawing uploads it on first use and forgets it when it dies.
class Texture final : public Object {
 public:
  explicit Texture(Bitmap bitmap, Sampling sampling = {})
      : _bitmap(std::move(bitmap)), _size(_bitmap.width, _bitmap.height), _sampling(sampling) {}
  /// A render texture: a camera draws into it, and its pixels exist only on the graphics device.
  Texture(int width, int height) : _size(width, height), _sampling{.repeat = false, .mipmaps = false} {}
  /// A texture that starts clear and is filled by `Paste`. Its pixels, too, exist only on the device: each patch is
  /// kept only until it has been uploaded, so the picture is not held twice.
  Texture(int width, int height, Sampling sampling) : _size(width, height), _sampling(sampling), _pasted(true) {}
  /// A texture whose pixels `paint` makes each time that the device needs them, which are not kept either. `paint`
  /// must hold whatever it reads, and make a picture of the texture's size.
  Texture(int width, int height, std::function<Bitmap()> paint, Sampling sampling = {})
      : _size(width, height), _sampling(sampling), _paint(std::move(paint)) {}

  int Width() const { return _size.x; }
  int Height() const { return _size.y; }
  /// True when the pixels exist only on the graphics device, and `Pixels` is empty.
  bool IsRenderTexture() const { return _bitmap.pixels.empty(); }
  bool IsPasted() const { return _pasted; }
  bool IsPaintedOnDemand() const { return static_cast<bool>(_paint); }
  /// For a texture painted on demand.
  Bitmap Paint() const { return _paint(); }
  const Sampling& GetSampling() const { return _sampling; }

  /// For a pasted texture. The picture must lie within it.
  void Paste(Bitmap picture, glm::ivec2 corner) {
    _patches.push_back({corner, std::move(picture)});
    ++_version;
  }
  /// What has been pasted since the last call, for uploading.
  std::vector<TexturePatch> TakePatches() const { return std::exchange(_patches, {}); }

  const Bitmap& Pixels() const { return _bitmap; }
  /// For painting, without changing the size. The next frame shows the result.
  Bitmap& EditPixels() { return EditRows(0, Height()); }
  /// For painting in those rows alone, which spares uploading the others again.
  Bitmap& EditRows(int first, int count) {
    _rowVersions.resize(Height());
    std::fill_n(_rowVersions.begin() + first, count, ++_version);
    return _bitmap;
  }
  uint32_t Version() const { return _version; }
  bool RowChangedSince(int row, uint32_t version) const { return _version > version && _rowVersions[row] > version; }

 private:
  Bitmap _bitmap;
  glm::ivec2 _size;
  Sampling _sampling;
  uint32_t _version = 0;
  std::vector<uint32_t> _rowVersions;
  bool _pasted = false;
  std::function<Bitmap()> _paint;
  /// Not a part of what the texture shows: it only waits for the device.
  mutable std::vector<TexturePatch> _patches;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace zestivo
