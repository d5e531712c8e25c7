/*
 * Animates a picked item's model by hand, apart from the item itself. On the pick the plate is
 * left to the line and the model arcs along with the flying item; an unwanted one is later thrown
 * back from the head.
 */
#include "game/minigames/pick_the_papper/serving.h"

#include "game/art/effects/bursts.h"
#include "game/art/effects/motions.h"
#include "game/art/palette.h"

namespace zestivo::pick_the_papper {
namespace {

constexpr float kLeapHeight = 1.3f;
/// Time enough for the slowest belt to carry a plate out of sight.
constexpr float kEmptyPlateSeconds = 13;

}  // namespace

Serving::Serving(const Settings& settings) : _settings(settings) {
  settings.item->Picked.Connect(this, &Serving::Leap);
  if (!settings.isWanted) settings.item->Arrived.Connect(this, &Serving::BounceOff);
}

void Serving::Leap() {
  art::PopRing(*_settings.stage, GetNode().Position(), _settings.isWanted ? art::kYellow : kWhite, {.scale = 1.5f});
  LeavePlate();
  Node& model = *_settings.model;
  const float lastSize = _settings.isWanted ? 0.35f : 1;
  Tween::RotateAroundLocal(model, kRight, 360, ConveyorItem::kFlightSeconds);
  Tween::Value(model, 0, 1, ConveyorItem::kFlightSeconds, [this, &model, lastSize](float t) {
    // The arc is added to the item's own position, peaking at 1.3 when t = 0.5 and returning to 0
    // at the end.
    model.SetPosition(GetNode().Position() + kUp * (4 * kLeapHeight * t * (1 - t)));
    model.SetLocalScale(Lerp(1.3f, lastSize, SmoothStep(0.55f, 1, t)));
  });
}

void Serving::LeavePlate() {
  Node& plate = *_settings.plate;
  plate.SetParent(*GetNode().Parent());
  art::Wobble(plate, 9);
  // At 0.95 a plate needs about 11.8 seconds to cross the visible 11.2.
  Tween::After(plate, kEmptyPlateSeconds, [&plate] { plate.Destroy(); });
}

/// The model outlives its item, to be spat away over the nearer shoulder.
void Serving::BounceOff() {
  constexpr float kSeconds = 0.8f;
  Node& model = *_settings.model;
  Node& stage = *_settings.stage;
  art::PuffSmoke(stage, model.Position(), kWhite, {.scale = 1.1f});
  model.SetParent(stage);
  // The plate shows which side the item came from, as the model itself is at the head by now.
  const float side = stage.ToLocal(_settings.plate->Position()).x < 0 ? -1 : 1;
  Tween::RotateAroundLocal(model, kForward, -600 * side, kSeconds);
  // The start is read after the change of parent, so it is in the stage's space.
  Tween::Value(model, 0, 1, kSeconds, [&model, side, from = model.LocalPosition()](float t) {
    model.SetLocalPosition(from + Vec3(6.5f * side * t, 9 * t * (1 - t), -1.5f * t));
  }).OnComplete([&model] { model.Destroy(); });
}

}  // namespace zestivo::pick_the_papper
