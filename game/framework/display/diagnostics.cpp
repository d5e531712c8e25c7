/*
 * Draws rows of developer text over the game through immediate layers. `FPSDisplay` smooths the
 * frame time on every update, and both its first row and its single quality check are worked out
 * from that value. `GameTypeWriter` keeps no state and reads the level session whenever it draws.
 * Both place their text with `WriteLine`, which divides the height of the screen into rows.
 */
#include "game/framework/display/diagnostics.h"

#include <fmt/core.h>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/platform/build_info.h"
#include "engine/scene/node.h"
#include "engine/ui/immediate_layer.h"
#include "engine/ui/painter.h"
#include "game/framework/display/resolution.h"
#include "game/framework/display/resolution_optimizer.h"
#include "game/framework/levels/level_manager.h"

namespace zestivo {
namespace {

constexpr float kQualityCheckDelay = 8;
constexpr float kSlowFrameRate = 23;
constexpr float kLowestRenderScale = 0.5f;
constexpr float kSmoothing = 0.1f;
constexpr float kLinesOnScreen = 50;
constexpr std::string_view kBuildNote = "T1_32_2";
constexpr Color kRedInk{1, 0, 0, 1};
constexpr Color kBlueInk{0, 0, 1, 1};

/// Line 1 is at the top of the screen.
void WriteLine(Painter& painter, int line, std::string_view text, Color ink) {
  // One fiftieth of the height, rounded down: a screen 1920 high gives 38. Text that is too long
  // is not shrunk.
  const TextStyle style{.size = std::floor(Screen::Height() / kLinesOnScreen),
                        .color = ink,
                        .outline = 0,
                        .align = Align::Left,
                        .verticalAlign = VerticalAlign::Top,
                        .shrinkToFit = false};
  // Heights count upwards from the bottom, so a higher line number gives a smaller `top`.
  const float top = Screen::Height() - (line - 1) * style.size * style.lineHeight;
  painter.Text({{0, top - style.size}, {Screen::Width(), top}}, text, style);
}

}  // namespace

void FPSDisplay::OnCreate() { GetNode().Add<ImmediateLayer>({.draw = {this, &FPSDisplay::Draw}}); }

// Each frame moves the value a tenth of the way to the newest time. It starts at 0, so the first
// readings are far too fast: a first frame of 20 ms counts as 2 ms, or 500 fps. Unscaled time
// keeps slow motion and pauses out of it.
void FPSDisplay::OnUpdate() { _deltaTime = Lerp(_deltaTime, Time::UnscaledDelta(), kSmoothing); }

// Runs once per start. The delay also lets the smoothed time settle; 23 fps means about 43 ms a
// frame.
Routine FPSDisplay::CheckQuality() {
  co_await Seconds(kQualityCheckDelay);
  // `ResolutionOptimizer` writes the same scale, so the later of the two writes holds.
  if (Fps() < kSlowFrameRate) Screen::SetRenderScale(kLowestRenderScale);
}

std::string FPSDisplay::FrameRateText() const {
  return fmt::format("{:.1f} ms ({:.0f} fps)", _deltaTime * 1000, Fps());
}

void FPSDisplay::Draw(Painter& painter) {
  const Resolution full = Resolution::Current();
  const float scale = Screen::RenderScale();
  WriteLine(painter, 5, FrameRateText(), kRedInk);
  // Shows the size at which the 3D scene is drawn, width first: a picture of 1080 x 1920 at scale
  // 0.5 reads 540 x 960.
  WriteLine(painter, 6, fmt::format("RESOLUTION : {:.0f} x {:.0f}", full.w * scale, full.h * scale), kRedInk);
  WriteLine(painter, 7, fmt::format(" Avg Ratio : {}", ResolutionOptimizer::AverageRatio), kRedInk);
  WriteLine(painter, 8, fmt::format(" BUILD : {}  {}", BuildInfo::Version(), kBuildNote), kRedInk);
}

void GameTypeWriter::OnCreate() { GetNode().Add<ImmediateLayer>({.draw = {this, &GameTypeWriter::Draw}}); }

void GameTypeWriter::Draw(Painter& painter) {
  // `Session` is read only once there is one; until then the row stays empty.
  if (!LevelManager::HasSession()) return;
  const LevelManager::SessionData& level = LevelManager::Session();
  WriteLine(painter, 6, fmt::format("    : {}  {}", NameOf(level.CurrentLevelID), NameOf(level.MiniGameType)),
            kBlueInk);
}

}  // namespace zestivo
