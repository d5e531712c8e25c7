/*
 * Renders one named exhibit in an offscreen window, times the drawing and, if asked, saves the
 * picture. Run parses the command line into Options; Show then builds the scene, advances it on a
 * simulated clock and passes the renderer to DrawFrames. No game time passes while frames are
 * timed, so they all draw the same moment.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <ctime>

#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/image_io.h"
#include "engine/render/renderer.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene.h"
#include "tools/gallery/exhibits.h"

namespace zestivo::gallery {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;

struct Options {
  std::string exhibit;
  std::string out;
  std::array<int, 2> size{540, 960};
  double seconds = 0;
  int frames = 1;
};

struct Timing {
  double first = 0;
  double median = 0;
  double processor = 0;  ///< Over all threads: the figure to compare on a busy machine.
};

void Build(std::string_view name) {
  // The stage stays inactive until the exhibit and its camera are complete, so nothing starts in a
  // half-built scene.
  Node& stage = Scene::AddNode("Stage", {.active = false});
  // The result of find is used unchecked: the name must be one of Exhibits(), which the IsMember
  // check in Run ensures.
  std::ranges::find(Exhibits(), name, &Exhibit::name)->build(stage);
  if (!stage.FindInTree<Camera>()) {
    Node& eye = stage.AddChild("Camera", {.position = {0, 7, -9}});
    eye.LookAt({0, 1, 0});
    eye.Add<Camera>();
  }
  stage.SetActive(true);
}

/// In milliseconds. The first frame, which compiles shaders and uploads meshes, is timed apart.
Timing DrawFrames(Renderer& renderer, int count) {
  const auto draw = [&] {
    const double start = SystemClock().Seconds();
    renderer.DrawFrame();
    renderer.Finish();
    return (SystemClock().Seconds() - start) * 1000;
  };
  Timing timing{.first = draw()};
  const std::clock_t start = std::clock();
  std::vector<double> times(count);
  std::ranges::generate(times, draw);
  // An average over the same frames as the median. The first frame is left out, since the clock is
  // read after it.
  timing.processor = 1000.0 * (std::clock() - start) / CLOCKS_PER_SEC / count;
  std::ranges::sort(times);
  // Needs a count of at least 1, as PositiveNumber in Run ensures. For an even count this is the
  // upper middle time: with 4 frames, index 2, the third shortest.
  timing.median = times[count / 2];
  return timing;
}

void Show(const Options& options) {
  const Log::Listener log([](LogLevel, std::string_view message) { fmt::print(stderr, "{}\n", message); });
  Window window({.size = glm::ivec2(options.size[0], options.size[1]), .offscreen = true});
  Renderer renderer(window);
  SimulatedClock clock;
  Engine engine(clock, {.seed = 1});

  Build(options.exhibit);
  // Runs at least one step, even for 0 seconds. For 0.04 seconds it takes three steps, ending at
  // 0.05.
  do {
    clock.Advance(kFrameSeconds);
    engine.RunFrame();
  } while (clock.Seconds() < options.seconds);

  const Timing timing = DrawFrames(renderer, options.frames);
  if (!options.out.empty()) SavePng(renderer.ReadPixels(), options.out);
  fmt::print("{} draw calls, {} triangles, median frame {:.1f} ms (processor time {:.1f} ms, first frame {:.0f} ms)\n",
             renderer.Stats().drawCalls, renderer.Stats().triangles, timing.median, timing.processor, timing.first);
}

int Run(int argc, char** argv) {
  std::vector<std::string> names;
  for (const Exhibit& exhibit : Exhibits()) names.emplace_back(exhibit.name);

  Options options;
  CLI::App app("Draws a model, an effect or a screen off screen, and times it.");
  app.add_option("exhibit", options.exhibit, "What to draw")->required()->check(CLI::IsMember(names));
  app.add_option("--out", options.out, "The PNG file to write");
  app.add_option("--size", options.size, "WxH in pixels")->delimiter('x')->check(CLI::Range(16, 8192));
  app.add_option("--seconds", options.seconds, "Game time to run before drawing")->check(CLI::NonNegativeNumber);
  app.add_option("--frames", options.frames, "How many frames to time")->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);

  Show(options);
  // Exceptions that the log counted still give exit code 1, though the picture is saved by then.
  return Log::ExceptionCount() > 0;
}

}  // namespace
}  // namespace zestivo::gallery

int main(int argc, char** argv) {
  try {
    return zestivo::gallery::Run(argc, argv);
  } catch (const std::exception& exception) {
    fmt::print(stderr, "{}\n", exception.what());
    return 1;
  }
}
