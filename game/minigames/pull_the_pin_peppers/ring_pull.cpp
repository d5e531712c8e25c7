/*
 * Builds a pin from a ring and a shaft and makes it answer touches. The rig supplies the handle,
 * the target and the shaft's length. Motion is spread over three nodes: `Pin` slides the handle's
 * parent, `Bob` sways the model, and the squash and wobble act on the ring, so the slide, the sway
 * and the touches do not write over each other.
 */
#include "game/minigames/pull_the_pin_peppers/ring_pull.h"

#include "game/art/effects/bursts.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/effects/motions.h"
#include "game/art/shapes/solids.h"

namespace zestivo::pull_the_pin_peppers {
namespace {

using namespace art;

constexpr float kShaftRadius = 0.16f;
constexpr float kRingRadius = 0.4f;
/// From the middle of the ring to the wall.
constexpr float kNeck = 0.98f;
constexpr Color kAmber = Color::Hex(0xD97706);
constexpr Color kGold = Color::Hex(0xFFC414);
constexpr Color kGleam = Color::Hex(0xFFF09A);
constexpr float kLustre = 0.4f;

/// Pale where it faces the viewer and amber at its edges, as polished metal is.
Shape Gilded(const Shape& shape, float thickness) {
  // At the full thickness `facing` is 1 and the gleam is complete; at half of it the colour is
  // between amber and gold, with no gleam.
  return shape.PaintedBy([&](Vec3 p) {
    const float facing = std::abs(p.z) / thickness;
    return Lerp(Lerp(kAmber, kGold, SmoothStep(0.1f, 0.75f, facing)), kGleam, SmoothStep(0.88f, 1, facing));
  });
}

Shape Ring() { return Gilded(Torus(kRingRadius, kShaftRadius, 24, 16).Turned({90, 0, 0}), kShaftRadius); }

/// Along +x.
Shape Shaft(float length) {
  // The ring's metal reaches out to 0.4 + 0.16 = 0.56, so a shaft that starts at 0.5 sinks into it
  // and leaves no gap.
  constexpr float kCollar = kRingRadius + 0.1f;
  const Shape rod = Lathe({{kShaftRadius, kCollar},
                           {kShaftRadius, length - 0.18f, 0.08f},
                           {0.04f, length + 0.04f, 0.03f},
                           {0, length + 0.04f}},
                          16);
  const Shape collar = Rod(0.26f, 0.22f, 0.07f).Moved(kUp * (kCollar + 0.13f));
  return (Gilded(rod, kShaftRadius) + Gilded(collar, 0.26f)).Turned({0, 0, -90});
}

void AnswerTouches(Pin& pin, Node& ring, Node& stage) {
  pin.GetNode().Add<InputEventHandler>().PointerDowned.Connect(pin, [&ring, &stage] {
    Squash(ring, 0.3f);
    PopRing(stage, ring.Position() + kBack, kWhite, {.scale = 1.1f});
  });
  pin.MoveStarted.Connect(pin, [&ring, &stage] {
    Wobble(ring, 50, 0.9f, kRight);
    BurstSparkles(stage, ring.Position() + kBack, {.direction = -ring.Right()});
  });
}

}  // namespace

Pin& AddRingPull(Node& level, const PinPlace& place) {
  const auto [handle, target, length] = AddPinRig(level, place, kNeck, kShaftRadius);
  auto& pin = handle.Add<Pin>({.target = target});

  // The shaft's shape depends on `length`, so the cache is given the length too; the ring is alike
  // for every pin.
  Node& model = AddModel(handle, "Shaft", CachedMesh([&] { return Shaft(length); }, length), {}, {.glow = kLustre});
  model.Add<Bob>({.distance = 0.05f, .period = 1.3f, .axis = kRight});
  AnswerTouches(pin, AddModel(model, "Ring", CachedMesh(Ring), {}, {.glow = kLustre}), level);
  return pin;
}

}  // namespace zestivo::pull_the_pin_peppers
