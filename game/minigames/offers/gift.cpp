/*
 * Builds a gift box from four hinged walls and a lid, and adds its drop and burst to clips that
 * the caller owns and plays. The idle fidget runs on an animator of its own. The two kinds of
 * motion are kept on different nodes: clips from outside move the root and the lid's mount, the
 * fidget moves the body and the lid inside the mount, so their offsets add up instead of
 * overwriting each other.
 */
#include "game/minigames/offers/gift.h"

#include "engine/animation/particle_emitter.h"
#include "game/art/effects/particle_looks.h"
#include "game/art/effects/streams.h"
#include "game/art/model.h"
#include "game/art/palette.h"
#include "game/art/props/fairground.h"
#include "game/art/shapes/solids.h"
#include "game/minigames/offers/theatre.h"

namespace zestivo::offers {
namespace {

using namespace art;

constexpr float kWidth = 3.7f;
constexpr float kHeight = 3.2f;
constexpr float kRibbonWidth = 0.8f;
constexpr Vec3 kLidPlace{0, kHeight - 0.15f, 0};
constexpr Color kPaper = Color::Hex(0xFF3D6E);

/// Stands on its hinge, with its outside towards -z.
Shape Wall() {
  Shape dots;
  for (const Vec2& place : {Vec2(0.85f, 0.5f), {1.42f, 1.15f}, {0.85f, 1.8f}, {1.42f, 2.45f}}) {
    dots += Ellipsoid({0.21f, 0.21f, 0.03f}, 12).Moved({place, -0.1f});
  }
  const Shape panel = Box({kWidth + 0.16f, kHeight, 0.2f}, 0.09f, 2).Painted(kPaper) +
                      Box({kRibbonWidth, kHeight, 0.3f}, 0.06f).Painted(kCoin);
  // Lifted by half its height to put the origin at the bottom edge, the line the wall turns about
  // when the box bursts.
  return panel.Moved({0, kHeight / 2, 0}) + dots.Paired().Painted(kPorcelain, kSatin);
}

Shape Bow() {
  const Shape loop = Tube({kZero, {0.7f, 1.05f, 0}, {1.55f, 1.15f, 0}, {1.55f, 0.35f, 0}, {0.1f, 0.05f, 0}},
                          {0.14f, 0.24f, 0.28f, 0.24f, 0.14f}, {.sides = 12, .steps = 5})
                         .Scaled({1, 1, 1.8f});
  const Shape tail =
      Tube({kZero, {0.6f, 0.1f, -0.8f}, {1.1f, -0.05f, -1.5f}}, {0.12f, 0.3f, 0.34f}).Scaled({1, 0.5f, 1});
  return ((loop + tail).Paired() + Ellipsoid({0.48f, 0.44f, 0.55f}).Moved({0, 0.2f, 0})).Painted(kCoin);
}

Shape Lid() {
  constexpr float kSide = kWidth + 0.6f;
  const Shape ribbon = Box({kRibbonWidth, 0.98f, kSide + 0.1f}, 0.14f, 2).Painted(kCoin);
  return Box({kSide, 0.88f, kSide}, 0.18f, 2).Painted(kPaper.Lighter(0.12f)) + ribbon + ribbon.Turned({0, 90, 0}) +
         Bow().Placed({0, 0.55f, 0}, {0, -24, 0});
}

/// Works in its own space, because the camera that carries the set may point anywhere.
ParticleEmitter& AddStarFountain(Node& parent) {
  // Turned so that the emitter's forward is up; in its local space kBack is then down, and gravity
  // stays right however the set is tilted.
  return parent.AddChild("Stars", {.position = {0, kHeight / 2, 0}, .euler = kPointingUp})
      .Add<ParticleEmitter>({.shape = EmitterShape::Cone(60, 0.8f),
                             .lifetime = {0.9f, 1.4f},
                             .speed = {9, 17},
                             .size = {0.3f, 0.55f},
                             .angle = {0, 360},
                             .spin = {200, 500},
                             .color = ConfettiColors(),
                             .sizeOverLife = PopAndShrink(0.1f, 0.7f),
                             .gravity = kBack * 16.0f,
                             .drag = 1,
                             .look = {.mesh = CachedMesh([] { return PlumpStar(kWhite); }),
                                      .material = {.glow = 0.5f},
                                      .facing = ParticleFacing::Tumbling},
                             .localSpace = true,
                             .timeline = Timeline::Unscaled});
}

}  // namespace

// The root must exist before the body that hangs from it, which the order of the members ensures.
// AddFidgeting comes last because it looks up the lid as the mount's first child.
Gift::Gift(Node& parent) : _root(parent.AddChild("Gift")), _body(_root.AddChild("Body")) {
  Node& box = _body.AddChild("Box", {.euler = {0, 24, 0}});
  for (size_t i = 0; i < _walls.size(); ++i) {
    Node& side = box.AddChild("Side", {.euler = {0, 90.0f * i, 0}});
    _walls[i] = AddTrim(side, "Wall", CachedMesh(Wall), {.position = {0, 0.05f, -kWidth / 2}}, {.glow = kSetGlow});
  }
  _lid = box.AddChild("LidMount");
  AddTrim(*_lid, "Lid", CachedMesh(Lid), {.position = kLidPlace}, {.glow = kSetGlow});
  AddFidgeting();
}

void Gift::AddFidgeting() {
  Keyframes<Vec3> rattle = {{0.55f, kZero}, {1.25f, kZero}};
  // Six swings between the still ends: 6 degrees at 0.65 s, -6 at 0.75 s, and so on to -6 at 1.15
  // s.
  for (int i = 1; i < 7; ++i) rattle.Add({0.55f + 0.1f * i, {0, 0, i % 2 ? 6.0f : -6.0f}, Ease::InOutSine});
  const Vec3 squat{1.09f, 0.86f, 1.09f};
  const Vec3 stretched{0.95f, 1.08f, 0.95f};
  Clip fidget(1.9f);
  // The last key is at 1.5 s of 1.9, and the next loop moves from 0.3 s, so the box rests for 0.7
  // s between hops. The lid lifts later than the body and lands after it, as if thrown loose.
  fidget.Euler(_body, rattle)
      .Scale(_body, {{0.3f, kOne},
                     {0.52f, squat, Ease::OutSine},
                     {0.64f, stretched},
                     {0.98f, kOne},
                     {1.06f, squat},
                     {1.5f, kOne, Ease::OutBack}})
      .Position(_body, {{0.54f, kZero}, {0.78f, kUp * 0.8f, Ease::OutQuad}, {1, kZero, Ease::InQuad}})
      .Position(_lid->Child(0),
                {{0.62f, kLidPlace}, {0.9f, kLidPlace + kUp * 0.7f, Ease::OutQuad}, {1.3f, kLidPlace, Ease::OutBounce}})
      .Looping();
  _body.Add<Animator>({.timeline = Timeline::Unscaled}).AddState("Fidgeting", fidget);
}

void Gift::AddDrop(Clip& clip) const {
  clip.Position(_root, {{0.15f, kUp * 36.0f}, {0.55f, kZero, Ease::InQuad}})
      .Scale(_root, {{0.54f, kOne}, {0.6f, {1.2f, 0.7f, 1.2f}}, {0.8f, kOne, Ease::OutBack}});
}

void Gift::AddBurst(Clip& clip, float time) const {
  constexpr int kTrembles = 16;
  Keyframes<Vec3> tremble = {{0, kZero}, {time, kZero}};
  // The swings grow with i, from 0.6 degrees to 9 at i = 15. They are spread over `time`, which
  // must be above zero or the keys fall together.
  for (int i = 1; i < kTrembles; ++i) tremble.Add({time * i / kTrembles, {0, 0, (i % 2 ? 0.6f : -0.6f) * i}});

  // Hung on the root's parent, so the stars do not tremble or shrink with the box. Every call adds
  // another fountain and another Still state, so call this once per gift.
  const Ref stars = AddStarFountain(*_root.Parent());
  const Ref fidgeting = _body.Get<Animator>();
  fidgeting->AddState("Still");
  // Calms the fidget, which would otherwise go on beneath the tremble. The captured Refs are
  // copies, so the clip does not need the Gift object to outlive it.
  clip.Call(0, [fidgeting] { fidgeting->CrossFade("Still", 0.2f); })
      .Call(time, [stars] { stars->Emit(30); })
      .Euler(_root, tremble)
      .Scale(_root, {{0, kOne},
                     {time, {1.25f, 0.85f, 1.25f}, Ease::InQuad},
                     {time + 0.08f, kOne},
                     {time + 0.3f, kOne},
                     {time + 0.7f, Vec3(0.55f), Ease::OutCubic}})
      .Position(*_lid, {{time, kZero}, {time + 0.5f, {9, 22, 0}, Ease::OutSine}})
      .Euler(*_lid, {{time, kZero}, {time + 0.5f, {0, 120, -70}}})
      .Active(*_lid, {{0, true}, {time + 0.5f, false}});
  // One angle serves the four walls, because each turns within a side that already faces its own
  // way.
  for (const Ref<Node>& wall : _walls) clip.Euler(*wall, {{time, kZero}, {time + 0.5f, {-88, 0, 0}, Ease::OutBounce}});
}

}  // namespace zestivo::offers
