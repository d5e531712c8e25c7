/*
 * Builds a bolt as a draggable handle with a purely visual model beneath it. AddPinRig supplies
 * the handle, the target and the length; the pin component goes on the handle, and its signals
 * drive the effects on the knob. The idle bobbing is on the model, so the handle itself stays put.
 */
#include "game/minigames/pull_the_pin_peppers/bales/bolt.h"

#include "game/art/effects/bursts.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/effects/motions.h"
#include "game/art/model.h"
#include "game/art/shapes/solids.h"
#include "game/minigames/pull_the_pin_peppers/bales/layers.h"

namespace zestivo::pull_the_pin_peppers::bales {
namespace {

using namespace art;

constexpr float kShaftRadius = 0.16f;
constexpr float kKnobRadius = 0.36f;
/// From the middle of the knob to the wall.
constexpr float kNeck = 0.9f;
constexpr Color kChrome = Color::Hex(0xDDE7F3);

/// Bright where it faces the viewer and blue-grey at its edges, as polished steel is.
Shape Chromed(const Shape& shape, float thickness) {
  return shape.PaintedBy([&](Vec3 p) {
    // Zero at the silhouette and one where the surface faces front or back. On the shaft of radius
    // 0.16, a point at z = 0.08 gives 0.5, which the smooth step turns into about 0.61 of the way
    // to chrome.
    const float facing = std::abs(p.z) / thickness;
    return Lerp(kSteel.Darker(0.25f), kChrome, SmoothStep(0.1f, 0.8f, facing));
  });
}

Shape Knob() {
  return Ball(kKnobRadius, 18).Painted(kRed, kGlossy) +
         Ball(0.09f, 8).Moved({-0.12f, 0.14f, -0.26f}).Painted(kRed.Lighter(0.6f), kGlossy);
}

/// Along +x.
Shape Shaft(float length) {
  // The profile starts 0.05 inside the knob, which hides the joint.
  const Shape rod = Lathe({{kShaftRadius, kKnobRadius - 0.05f},
                           {kShaftRadius, length - 0.14f, 0.06f},
                           {0.07f, length + 0.02f, 0.03f},
                           {0, length + 0.02f}},
                          16);
  const Shape collar = Rod(0.24f, 0.16f, 0.06f).Moved(kUp * (kKnobRadius + 0.1f));
  const Shape grooves = Torus(0.165f, 0.025f, 16, 5).Moved(kUp * (kKnobRadius + 0.3f)).Repeated(2, kUp * 0.12f);
  // Modelled upright, then laid along +x. Turning about z leaves the shading by z intact.
  return (Chromed(rod, kShaftRadius) + Chromed(collar, 0.24f) + grooves.Painted(kSlate, kSatin)).Turned({0, 0, -90});
}

void AnswerTouches(PullThePin& pin, Node& knob, Node& stage) {
  pin.GetNode().Add<InputEventHandler>().PointerDowned.Connect(pin, [&knob, &stage] {
    Squash(knob, 0.3f);
    PopRing(stage, knob.Position() + kBack, kWhite, {.scale = 1.1f});
  });
  pin.MoveStarted.Connect(pin, [&knob, &stage] {
    Wobble(knob, 40, 0.8f, kRight);
    // The shaft leaves the knob along +x, so the sparks fly the other way, out from the case.
    BurstSparkles(stage, knob.Position() + kBack, {.direction = -knob.Right()});
  });
}

}  // namespace

PullThePin& AddBolt(Node& level, const PinPlace& place) {
  const auto [handle, target, length] = AddPinRig(level, place, kNeck, kShaftRadius, {.layer = kPinLayer});
  auto& pin = handle.Add<PullThePin>({.target = target});

  // The length is the cache key: bolts of equal length share a mesh, and others get their own.
  Node& model = AddModel(handle, "Shaft", CachedMesh([&] { return Shaft(length); }, length), {}, {.glow = 0.3f});
  model.Add<Bob>({.distance = 0.05f, .period = 1.3f, .axis = kRight});
  AnswerTouches(pin, AddModel(model, "Knob", CachedMesh(Knob), {}, {.glow = 0.15f}), level);
  return pin;
}

}  // namespace zestivo::pull_the_pin_peppers::bales
