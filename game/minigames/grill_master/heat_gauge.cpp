/*
 * Joins two measures into one bar each frame: the torch's doneness and the share of paint the
 * watcher has counted. When the torch signals that the food is done, the bar changes colour and
 * its rider squashes.
 */
#include "game/minigames/grill_master/heat_gauge.h"

#include "game/art/effects/motions.h"
#include "game/art/widgets/gauges.h"

namespace zestivo::grill_master {
namespace {

constexpr Color kCooked = Color::Hex(0xFF5A1F);

}  // namespace

void HeatGauge::OnStart() {
  _settings.heat->GrillFinished.Connect(this, [this] {
    _settings.bar->Tint = kCooked;
    art::Squash(*_settings.rider, -0.35f, 0.5f);
  });
}

void HeatGauge::OnUpdate() {
  const ChangeCounterBehaviour& watcher = *_settings.watcher;
  const float charred = Clamp01(static_cast<float>(watcher.Counter->Count()) / watcher.PaintValue);
  // Cooking fills 0.7 of the bar and charring the other 0.3: done food with half of its paint
  // value counted gives 0.7 + 0.15 = 0.85.
  _settings.bar->SetFillAmount(kCooking * _settings.heat->Doneness() + (1 - kCooking) * charred);
}

Node& AddHeatGauge(Node& canvas, TorchBlowerBehaviour& heat, ChangeCounterBehaviour& watcher) {
  Image& bar = art::AddProgressBar(canvas, "Heat", {.anchor = Anchor::kBottom, .position = {0, 205}, .size = {640, 62}},
                                   0, art::kYellow);
  Node& rider = art::AddBarRider(bar, "flame", 104);
  canvas.Add<HeatGauge>({.bar = bar, .rider = rider, .heat = heat, .watcher = watcher});
  return *bar.GetNode().Parent();
}

}  // namespace zestivo::grill_master
