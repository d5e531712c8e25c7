/*
 * Models the three tools and lists each with its name, its portrait angle and the look of its
 * eater. The working parts are laid out along the curve that OnCup describes, where the first
 * argument runs from -1 at one end through 0 in the middle to 1 at the other. Arc samples that
 * curve for the tubes, and the table stores the shape functions themselves, so a tool is modelled
 * when its function is called.
 */
#include "game/minigames/collect_peppers/tool_looks.h"

#include "game/art/shapes/solids.h"

namespace zestivo::collect_peppers {
namespace {

using namespace art;

std::vector<Vec3> Arc(float from, float to, float height, float radius = kCupRadius) {
  constexpr int kSteps = 6;
  std::vector<Vec3> points;
  // Both ends are included, which makes seven points; from -1 to 1 they lie a third apart. The
  // 1.0f keeps the division from being done in integers, where every step before the last would
  // give 0.
  for (int i = 0; i <= kSteps; ++i) points.push_back(OnCup(Lerp(from, to, 1.0f * i / kSteps), height, radius));
  return points;
}

Shape Bristles() {
  constexpr int kTufts = 17;
  constexpr Color kStraw = Color::Hex(0xFFD04A);
  Shape tufts;
  for (int i = 0; i < kTufts; ++i) {
    // Maps the index onto the curve: tuft 0 is at -1, tuft 8 at 0 and tuft 16 at 1.
    const float along = 2.0f * i / (kTufts - 1) - 1;
    // Each place gets two tufts, one bent to the inside of the curve and one to the outside. At
    // the tips, even tufts flare by 1.2 times as much as odd ones, so the edge looks ragged.
    for (const float flare : {-0.5f, 0.62f}) {
      const std::vector path{OnCup(along, 1.3f), OnCup(along, 0.65f, kCupRadius + 0.55f * flare),
                             OnCup(along * 1.04f, 0.14f, kCupRadius + flare * (i % 2 ? 1.0f : 1.2f))};
      tufts += Tube(path, {0.2f, 0.25f, 0.15f}, {.sides = 6, .steps = 1})
                   .Painted(i % 2 ? kStraw : Lerp(kStraw, kOrange, 0.3f), kSatin);
    }
  }
  return tufts;
}

Shape Broom() {
  constexpr Color kPaint = Color::Hex(0x1FA8F0);
  const Vec3 socket = OnCup(0, 1.5f);
  // Gives a point along the handle as a fraction: 0 is the socket and 1 the far end. The grip runs
  // from 0.74 to 1.02, just past the end, and so covers the wood's tip.
  const auto upHandle = [&](float t) { return socket + Vec3(3.3f, 3.4f, -3.3f) * t; };
  const Shape bolts = Ball(0.2f, 8).Moved(OnCup(0.42f, 1.78f)) + Ball(0.2f, 8).Moved(OnCup(0.85f, 1.78f));
  return Bristles() + Tube(Arc(-1, 1, 1.45f), {0.42f}, {.sides = 12, .steps = 3}).Painted(kPaint) +
         (bolts.Paired() + Ball(0.58f, 12).Moved(socket) + Capsule(socket, upHandle(0.17f), 0.33f))
             .Painted(kPorcelain) +
         Capsule(socket, upHandle(1), 0.24f).Painted(kWood, 0.6f) +
         Capsule(upHandle(0.74f), upHandle(1.02f), 0.34f, 12).Painted(kPaint);
}

Shape Magnet() {
  constexpr float kMiddle = kCupRadius + 0.25f;
  constexpr float kHeight = 0.8f;
  // One half is modelled from the middle outwards, then mirrored and painted separately to give
  // the two sides their own colours. The dial sits over the seam at 0, and the pole at 1.08 covers
  // the open end at 0.98.
  const Shape half = Tube(Arc(0, 0.98f, kHeight, kMiddle), {0.72f}, {.sides = 14, .steps = 2});
  const Shape pole = Box({1.5f, 1.5f, 1.35f}, 0.26f, 2).Placed(OnCup(1.08f, kHeight, kMiddle), {0, -3, 0});
  const Shape dial = Rod(1.02f, 1.7f, 0.25f, 20).Painted(kYellow).Moved(OnCup(0, kHeight + 0.05f, kMiddle));
  const Shape bolt =
      Extrusion({{0.3f, 0.75f}, {-0.48f, -0.12f}, {-0.05f, -0.12f}, {-0.3f, -0.75f}, {0.48f, 0.16f}, {0.05f, 0.16f}},
                0.2f)
          .Placed(OnCup(0, 1.72f, kMiddle), {90, 0, 0});
  return half.Painted(Color::Hex(0x2F7BFF)) + half.Scaled({-1, 1, 1}).Painted(Color::Hex(0xFF2D6A)) +
         pole.Paired().Painted(kSteel.Lighter(0.55f)) + dial + bolt.Painted(kOutline);
}

Shape Crab() {
  constexpr Color kShell = Color::Hex(0x19C6C0);
  const Vec3 body = OnCup(0, 0.95f, kCupRadius + 0.75f);
  const Vec3 wrist = OnCup(0.8f, 0.8f, kCupRadius + 0.2f);
  const Shape arm = Tube(Arc(0.2f, 0.8f, 0.7f, kCupRadius + 0.2f), {0.32f}, {.sides = 8, .steps = 1});
  const Shape claw = Tube({wrist, wrist + Vec3(0.45f, 0, 0.9f), wrist + Vec3(0.05f, 0, 2)}, {0.66f, 0.56f, 0.14f}) +
                     Tube({wrist, wrist + Vec3(-0.6f, 0, 0.7f), wrist + Vec3(-0.6f, 0, 1.5f)}, {0.45f, 0.3f, 0.1f});
  Shape legs;
  for (const float turn : {8.0f, 36.0f, 64.0f}) {
    // Legs shrink as they turn further round the body: at 8 degrees the scale is about 0.97, at 36
    // it is 0.88 and at 64 about 0.79.
    legs += Tube({{1, 0, 0}, {2, 0.25f, 0}, {2.6f, -0.8f, 0}}, {0.24f, 0.22f, 0.1f}, {.sides = 7, .steps = 2})
                .Placed(body, {0, turn, 0}, 1 - turn / 300);
  }
  const Vec3 eye = body + Vec3(0.62f, 1.3f, 0.55f);
  // The stalk starts one unit below the eye, which is inside the shell, so its lower end stays
  // hidden.
  const Shape face = Capsule(eye + kDown, eye, 0.17f, 6).Painted(kShell) + Ball(0.52f, 14).Moved(eye) +
                     Ellipsoid({0.29f, 0.2f, 0.29f}, 10).Painted(kOutline).Moved(eye + Vec3(-0.04f, 0.38f, 0.06f));
  const Shape smile =
      Tube({body + Vec3(-0.6f, 0.8f, -0.22f), body + Vec3(0, 0.78f, -0.58f), body + Vec3(0.6f, 0.8f, -0.22f)}, {0.1f},
           {.sides = 6});
  const Shape cheek = Ellipsoid({0.3f, 0.1f, 0.24f}, 8).Placed(body + Vec3(1.08f, 0.64f, -0.1f), {0, 0, -24});
  // Arm, legs, claw, cheek and eye are modelled on the positive x side and go through Paired
  // together. The shell and the smile already span the middle and are left out of it.
  return Ellipsoid({1.7f, 0.88f, 1.25f}, 20).Moved(body).Painted(kShell) + smile.Painted(kOutline) +
         ((arm + legs).Painted(kShell.Darker(0.12f)) + claw.Painted(kPink) + cheek.Painted(kPink) + face).Paired();
}

}  // namespace

std::span<const ToolLook> ToolLooks() {
  // The order counts: template.cpp uses the position here to match eaters with broom looks, and
  // shows the first entry's eater at the start. The table is static because callers keep
  // references to its entries.
  static const ToolLook looks[] = {
      {"Straw Broom", Broom, 160, {.hair = Hair::Quiff, .hat = Hat::Straw, .shirt = kStem, .scarf = kYellow}},
      {"Mega Magnet", Magnet, -15, {.skin = kSkinDark, .hair = Hair::Curly, .glasses = true, .shirt = kSkyBlue}},
      {"Snappy Crab", Crab, 0, {.hair = Hair::Pigtails, .hairColor = kPurple, .shirt = kPink, .scarf = kPorcelain}},
  };
  return looks;
}

}  // namespace zestivo::collect_peppers
