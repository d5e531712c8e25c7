/*
 * Measures frame rates while a level runs and turns them into a render scale that is applied when
 * a level starts. Enabling the component at the start of a session and disabling it at the end
 * confines the measuring to play. `OnUpdate` fills a window, `AddSample` folds it into
 * `AverageRatio`, and `ApplyResolution` uses that average.
 */
#include "game/framework/display/resolution_optimizer.h"

#include "engine/animation/tween.h"
#include "engine/core/screen.h"
#include "game/framework/levels/level_manager.h"
#include "game/ui/framework/base_ui.h"
#include "game/ui/rewards/bubbles/floating_3d_item_overlay_uis_handler.h"

namespace zestivo {
namespace {

constexpr float kFirstChangeDelay = 1.5f;
constexpr float kLayoutDelay = 0.1f;

void LayOutOverlays() {
  Floating3DItemOverlayUIsHandler::UpdateBorders();
  OverlayUI::UpdateOverlays();
}

}  // namespace

void ResolutionOptimizer::OnCreate() {
  LevelManager::LevelSessionStarted.Connect(this, &ResolutionOptimizer::OnLevelSessionStarted);
  LevelManager::LevelSessionCompleted.Connect(this, [this] { SetEnabled(false); });
  SetEnabled(false);
}

void ResolutionOptimizer::OnLevelSessionStarted() {
  if (std::exchange(_isFirstLevel, false)) {
    // Nothing is measured when the first level starts. The delay leaves time for one window of
    // just over a second.
    Tween::After(*this, kFirstChangeDelay, [this] { ApplyResolution(); });
  } else {
    ApplyResolution();
  }
  SetEnabled(true);
}

void ResolutionOptimizer::OnUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (seconds <= 0) return;
  _window.timePassed += seconds;
  _window.totalRate += 1 / seconds;
  ++_window.count;
  if (_window.timePassed <= 1) return;
  AddSample(_window.totalRate / _window.count);
  _window = {};
}

void ResolutionOptimizer::AddSample(float frameRate) {
  // Scales the present ratio by the speed reached: 45 fps at 0.8 with a target of 60 gives 0.6.
  // `minRatio` is the floor.
  const float ratio = std::max(frameRate * CurrentSetRatio / _settings.targetFrameRate, _settings.minRatio);
  // A running mean: sample n weighs 1/n. After a reset the first sample weighs 1 and replaces the
  // old average.
  AverageRatio = Lerp(AverageRatio, ratio, 1.0f / ++_sampleCount);
}

void ResolutionOptimizer::ApplyResolution() {
  if (AverageRatio == 0) return;
  CurrentSetRatio = _minSetRatio = std::min(_minSetRatio, AverageRatio);
  Screen::SetRenderScale(CurrentSetRatio);
  _sampleCount = 0;
  Tween::After(*this, kLayoutDelay, LayOutOverlays);
}

}  // namespace zestivo
