/*
 * Turns a finished level's report into a line of JSON, with the raw frame times reduced to
 * percentiles.
 */
#include "tools/autoplay/level_report.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/json.h"

namespace zestivo::autoplay {
namespace {

// Indexed by the value of Result, so the order must match that enum.
constexpr const char* kResultNames[] = {"won", "lost", "stuck"};

// Keeps three decimals: 12.34567 becomes 12.346.
double Rounded(double value) { return std::round(value * 1000) / 1000; }

}  // namespace

std::string LevelReport::ToLine() const {
  Table line{{"level", level},
             {"id", id},
             {"game", game},
             {"variant", variant},
             {"result", kResultNames[static_cast<int>(result)]},
             {"score", score},
             {"money", money},
             {"seconds", Rounded(seconds)},
             {"exceptions", exceptions},
             {"state_hash", fmt::format("{:016x}", stateHash)},
             {"load_ms", Rounded(costs.loadMs)},
             {"warm_up_ms", Rounded(costs.warmUpMs)},
             {"update_ms_p99", Rounded(Percentile(costs.updateMs, 0.99))}};
  // Without samples the percentiles would come out as 0 and read like measurements, so the drawing
  // figures are left out.
  if (!costs.frameMs.empty()) {
    line.Set("frame_ms_median", Rounded(Percentile(costs.frameMs, 0.5)));
    line.Set("frame_ms_p99", Rounded(Percentile(costs.frameMs, 0.99)));
    line.Set("frame_ms_max", Rounded(Percentile(costs.frameMs, 1)));
    line.Set("draw_calls_max", costs.drawCallsMax);
    line.Set("triangles_max", costs.trianglesMax);
  }
  return ToJson(line);
}

float Percentile(std::vector<float> samples, double share) {
  if (samples.empty()) return 0;
  // Nearest rank, counted from zero: of 50 samples, a share of 0.99 gives 49.5, rounded up to 50,
  // hence index 49. The max keeps a share of 0 at the first sample instead of before it. The
  // samples are a copy because nth_element reorders them.
  const auto rank = samples.begin() + std::max(std::lround(std::ceil(share * samples.size())) - 1, 0L);
  std::ranges::nth_element(samples, rank);
  return *rank;
}

}  // namespace zestivo::autoplay
