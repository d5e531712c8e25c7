/*
 * Puts the overlays behind the debugging commands' switches. `Install` hands over the functions,
 * and each call to show or hide a box first destroys the one that stands, so a repeated "show"
 * rebuilds it and never doubles it. A box polls its number through a callback on its drawer; the
 * frame rate also needs a listener on the kit's update event, which feeds the sampler and is added
 * and removed along with the box.
 */
#include "tools/console/overlays/debug_overlays.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/overlay_window.h"
#include "sdk/core/quorvel_sdk.h"
#include "tools/console/overlays/event_monitor.h"

namespace zestivo::console {
namespace {

constexpr float kBoxHeight = 132;
constexpr Color kBoxColor{0, 0, 0, 0.75f};
constexpr float kBoxGap = 6;

/// A drawer that shows a number in a box a third of the screen wide, `top` below the top of the screen.
std::unique_ptr<Debugging::OnGUIDrawer> AddReadout(const std::string& name, float top, std::function<float()> read) {
  // The caller gets a drawer even when it is not live, only without a box, so the result is never
  // null.
  auto drawer = std::make_unique<Debugging::OnGUIDrawer>(name);
  if (!drawer->IsLive()) return drawer;
  Node& canvas = AddWidget(drawer->GetNode(), "Canvas", {.anchor = Anchor::kFill});
  canvas.Add<Canvas>({.order = OverlayWindow::kOrder});
  const float width = Screen::Width() / 3;
  // Each box keeps a little of its place clear, so that two of them stacked read as two.
  Node& box = AddImage(canvas, "Box",
                       {.anchor = Anchor::kTopLeft,
                        .position = {Screen::Width() * 0.625f + kBoxGap, -top - kBoxGap},
                        .size = Vec2(width, kBoxHeight) - 2 * kBoxGap,
                        .pivot = {0, 1}},
                       {.sprite = Sprite::RoundedBox(32), .tint = kBoxColor})
                  .GetNode();
  Label& value = AddLabel(box, "Value", {.anchor = Anchor::kFill, .size = {-24, -8}}, "0.0", {.size = 128});
  // Compares the rounded text, so the label is set only when a shown digit changes: 59.96 and
  // 60.04 both read "60.0".
  drawer->SetOnGUI([&value, read = std::move(read)] {
    std::string text = fmt::format("{:.1f}", read());
    if (text != value.Text()) value.SetText(std::move(text));
  });
  return drawer;
}

void Hide(std::unique_ptr<Debugging::OnGUIDrawer>& drawer) {
  if (drawer) drawer->Destroy();
  drawer.reset();
}

}  // namespace

void FrameRateSampler::Sample(float unscaledDelta) {
  if (unscaledDelta <= 0) return;
  // Averages the rates, not the times: nine frames of 0.01 s and one of 0.1 s give (9 * 100 + 10)
  // / 10 = 91.
  _sum += 1 / unscaledDelta;
  if (++_counter < kFrames) return;
  _average = _sum / kFrames;
  _sum = 0;
  _counter = 0;
}

void DebugOverlays::Install() {
  Debugging::OverlayDrawers() = {
      .showAnalyticEvents = &EventMonitor::Open, .showTimeScale = &ShowTimeScale, .showFpsCounter = &ShowFpsCounter};
}

void DebugOverlays::ShowTimeScale(bool shown) {
  Hide(_timeScaleDrawer);
  // Starts one box height down, right below the frame-rate box, whether or not that one is shown.
  if (shown) _timeScaleDrawer = AddReadout("TimeScaleDrawer", kBoxHeight, &Time::Scale);
}

void DebugOverlays::ShowFpsCounter(bool shown) {
  // A held drawer means that the listener is on, since both are set together below. Without this,
  // showing the counter twice would add the listener a second time.
  if (_fpsDrawer) sdk::QuorvelSDK::RemoveListener(sdk::events::kUpdate, &SampleFrame);
  Hide(_fpsDrawer);
  if (!shown) return;
  // Starts afresh, so that no average from an earlier showing appears.
  _fpsSampler = {};
  sdk::QuorvelSDK::AddListener(sdk::events::kUpdate, &SampleFrame);
  _fpsDrawer = AddReadout("FPS Counter", 0, [] { return _fpsSampler.Average(); });
}

void DebugOverlays::SampleFrame() { _fpsSampler.Sample(Time::UnscaledDelta()); }

}  // namespace zestivo::console
