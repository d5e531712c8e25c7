#include "engine/ui/vector_art.h"

#include <cctype>
#include <charconv>

#include "engine/core/errors.h"
#include "engine/core/time.h"
#include "engine/platform/thread_priority.h"
#include "engine/render/image_io.h"

namespace zestivo {
namespace {

constexpr double kIdleSeconds = 2;
constexpr float kSmallestRaster = 8;
constexpr float kLargestRaster = 2048;
/// Enlarging by this much does not show, and saves a finer raster for every overshoot of a tween.
constexpr float kUnnoticedEnlargement = 1.15f;

/// The numbers in an attribute of an XML tag; none when it is missing.
std::vector<float> NumbersOf(std::string_view tag, const std::string& attribute) {
  size_t start = tag.find(attribute + "=");
  while (start != tag.npos && !std::isspace(static_cast<unsigned char>(tag[start - 1]))) {
    start = tag.find(attribute + "=", start + 1);
  }
  if (start == tag.npos) return {};
  std::string_view text = tag.substr(std::min(start + attribute.size() + 2, tag.size()));
  text = text.substr(0, text.find_first_of("\"'"));

  std::vector<float> numbers;
  for (const char* at = text.begin(); at < text.end(); ++at) {
    float number = 0;
    const auto [end, error] = std::from_chars(at, text.end(), number);
    if (error != std::errc()) continue;
    numbers.push_back(number);
    at = end - 1;
  }
  return numbers;
}

std::string_view RootTag(std::string_view svg) {
  const std::string_view tag = svg.substr(std::min(svg.find("<svg"), svg.size()));
  return tag.substr(0, tag.find('>'));
}

Vec2 SizeOf(std::string_view svg) {
  const std::string_view tag = RootTag(svg);
  const std::vector<float> width = NumbersOf(tag, "width");
  const std::vector<float> height = NumbersOf(tag, "height");
  const std::vector<float> box = NumbersOf(tag, "viewBox");
  Vec2 size(0);
  if (box.size() == 4) size = {box[2], box[3]};
  if (!width.empty() && !height.empty()) size = {width[0], height[0]};
  if (!(size.x > 0 && size.y > 0)) throw FormatError("An SVG picture needs a viewBox, or a width and a height");
  return size;
}

/// Art that is all soft gradients may say how large a raster it needs: enlarging that raster does not show.
float LargestRasterOf(std::string_view svg) {
  const std::vector<float> largest = NumbersOf(RootTag(svg), "data-largest-raster");
  return largest.empty() ? kLargestRaster : std::clamp(largest[0], kSmallestRaster, kLargestRaster);
}

}  // namespace

VectorArt& VectorArt::Shared(std::string_view svg) {
  auto& all = All();
  const auto found = all.find(svg);
  return (found != all.end() ? found : all.emplace(svg, VectorArt(svg)).first)->second;
}

VectorArt::VectorArt(std::string_view svg) : _svg(svg), _size(SizeOf(svg)), _largestRaster(LargestRasterOf(svg)) {}

std::pair<int, float> VectorArt::LevelFor(float pixelsPerUnit) const {
  const float longestSide = std::max(_size.x, _size.y);
  const float finest = _largestRaster / longestSide;
  const float needed = std::max(kSmallestRaster / longestSide, std::min(pixelsPerUnit / kUnnoticedEnlargement, finest));
  // In steps of half an octave: a raster too large for the atlas goes once it is unused, so finer steps waste less
  // and cost nothing; a packed one is kept for good, so there it takes whole octaves.
  const float octaves = std::log2(needed);
  const auto wholeOctaves = static_cast<int>(std::ceil(octaves));
  const int level = longestSide * std::exp2(wholeOctaves) > Atlas::kLargestPacked
                        ? static_cast<int>(std::ceil(2 * octaves))
                        : 2 * wholeOctaves;
  return {level, needed};
}

TextureRegion VectorArt::RasterFor(float pixelsPerUnit) {
  const auto [level, needed] = LevelFor(pixelsPerUnit);
  // The raster of that level, or else the next finer one if it is done and serves.
  auto found = _rasters.lower_bound(level);
  const bool serves = found != _rasters.end() &&
                      (found->first == level || (PixelsOf(found->first) <= 2 * needed && IsDone(found->second)));
  if (!serves) {
    ForgetIdleRasters();
    found = _rasters.emplace(level, Raster{Place(RasterizeSvg(_svg, WidthOf(level)), level)}).first;
  }
  Raster& raster = found->second;
  if (raster.pending.valid()) raster.region = Place(raster.pending.get(), found->first);
  raster.lastShown = Time::UnscaledNow();
  return raster.region;
}

void VectorArt::Prepare(float pixelsPerUnit) {
  const int level = LevelFor(pixelsPerUnit).first;
  if (_rasters.contains(level)) return;
  // The thread has its own copy of the text, since this may move.
  auto rasterize = [svg = _svg, width = WidthOf(level)] {
    LowerThisThreadsPriority();
    return RasterizeSvg(svg, width);
  };
  _rasters[level].pending = std::async(std::launch::async, std::move(rasterize));
}

bool VectorArt::IsDone(const Raster& raster) {
  return !raster.pending.valid() || raster.pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::map<std::string, VectorArt, std::less<>>& VectorArt::All() {
  static std::map<std::string, VectorArt, std::less<>> all;
  return all;
}

void VectorArt::ForgetIdleRasters() {
  for (auto& [svg, art] : All()) {
    std::erase_if(art._rasters, [](const auto& entry) {
      // The atlas holds its pages too, and forgetting a part of one would free nothing. One that is still being made
      // has no texture yet.
      const bool ownsTexture = entry.second.region.texture.use_count() == 1;
      return ownsTexture && Time::UnscaledNow() - entry.second.lastShown > kIdleSeconds;
    });
  }
}

float VectorArt::PixelsOf(int level) const {
  return std::min(std::exp2(level / 2.0f), _largestRaster / std::max(_size.x, _size.y));
}

int VectorArt::WidthOf(int level) const { return std::max(1, static_cast<int>(std::round(_size.x * PixelsOf(level)))); }

TextureRegion VectorArt::Place(Bitmap bitmap, int level) const {
  static Atlas atlas;
  const int width = WidthOf(level);
  // The bitmap's size is rounded up, and the picture sits in its top left corner.
  const Vec2 used = glm::min(_size * (width / _size.x) / Vec2(bitmap.width, bitmap.height), 1.0f);
  TextureRegion region = atlas.Add(std::move(bitmap));
  const Vec2 span = region.uv.Size() * used;
  region.uv.max.x = region.uv.min.x + span.x;
  region.uv.min.y = region.uv.max.y - span.y;
  return region;
}

}  // namespace zestivo
