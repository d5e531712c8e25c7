/*
 * Creates the host and ties his reactions to the wheels. Attend subscribes him to a wheel's spin
 * and to each of its slices, and from then on the slices' signals lead him through presenting,
 * paying and returning. AddShowman also makes the prize spot and the rosette behind it, so it has
 * to run before the wheels that present their prizes there.
 */
#include "game/ui/rewards/wheel/views/showman.h"

#include "game/art/effects/bursts.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/effects/motions.h"
#include "game/art/model.h"
#include "game/art/props/fairground.h"
#include "game/art/shapes/solids.h"

namespace zestivo::wheel_of_fortune {

namespace {

using namespace art;

// In the camera's own space, half a unit up and 11.5 ahead, so the prize keeps its place in the
// picture when the shot changes.
constexpr Vec3 kPrizeFromCamera{0, 0.5f, 11.5f};
constexpr EaterLook kLook{.hair = Hair::Quiff,
                          .hat = Hat::Top,
                          .hatColor = kRed,
                          .moustache = true,
                          .build = Build::Standing,
                          .shirt = kRed,
                          .scarf = kYellow};

Shape Cane() {
  return Capsule({0, -0.7f, 0}, {0, 1.3f, 0}, 0.08f).Painted(kOutline) +
         PlumpStar(kCoin).Placed({0, 1.5f, 0}, kZero, 0.45f);
}

Shape Rosette() {
  const Shape face = Lathe(
      {{0, 0, 0, kCoin}, {1.5f, 0}, {1.5f, 0.2f, 0.06f}, {1.37f, 0.2f, 0.05f, kShirt}, {1.33f, 0.12f}, {0, 0.12f}}, 36);
  // The star's inner radius of 1.5 equals the disc's, so only the yellow points stick out around
  // it.
  return Extrusion(RoundCorners(StarOutline(16, 1.95f, 1.5f), 0.1f, 2), 0.14f, 0.06f).Painted(kYellow.Lighter(0.35f)) +
         face.Turned({-90, 0, 0});
}

}  // namespace

// The wheel must have its slices by now, since the loop connects only those it finds. One showman
// can attend several wheels.
void Showman::Attend(Wheel& wheel) {
  wheel.SpinStarted.Connect(this, [this, &wheel] {
    _settings.eater->SetMood(Mood::Eager);
    _settings.eater->Watch(wheel.GetNode());
  });
  for (const Ref<Slice>& slice : wheel.Slices()) {
    slice->Presenting.Connect(this, &Showman::OnPresenting);
    // The slice's reference is captured by value, because OnPaid needs to know which slice paid
    // after this loop has ended.
    slice->Paid.Connect(this, [this, slice] { OnPaid(*slice); });
    slice->Returning.Connect(this, &Showman::OnReturning);
  }
}

void Showman::OnPresenting() {
  // The eager mood of the spin is cleared before the two-second cheer is laid over it, and he
  // stops watching the wheel.
  _settings.eater->SetMood(Mood::Idle);
  _settings.eater->React(Mood::Cheering, 2);
  _settings.eater->Watch(nullptr);
  // Not before the piece has flown through the place where it opens.
  Tween::After(*this, 0.4f, [this] { PopIn(*_settings.rosette, 0.22f); });
}

void Showman::OnPaid(const Slice& slice) {
  // The spot is turned like the camera, so its back direction points at the viewer and the
  // sparkles open in front of the prize.
  const Vec3 spot = PrizeSpot().ToWorld(kBack * 0.3f);
  BurstSparkles(GetNode(), spot, {.scale = 1.6f});
  for (const float side : {-1.0f, 1.0f}) {
    // The two bursts lean away from the prize: the left one heads for (-0.3, 1, 0) before
    // normalizing, the right one for (0.3, 1, 0).
    const BurstOptions outwards{.scale = 1.1f, .direction = Normalized(Vec3(0.3f * side, 1, 0))};
    (slice.IsItem() ? BurstHearts : BurstCoins)(GetNode(), spot + Vec3(side, 0.3f, 0), outwards);
  }
}

// Closes quickly, as the piece starts its way back on the same signal.
void Showman::OnReturning() { PopOut(*_settings.rosette, 0.12f); }

Showman& AddShowman(Node& stage, const Camera& camera) {
  constexpr float kSize = 0.64f;
  Eater& eater = AddEater(stage, {.look = kLook, .chinUp = 8},
                          {.position = {-2.45f, 3.5f * kSize, -1.5f}, .euler = {0, -14, 0}, .scale = Vec3(kSize)});
  AddModel(eater.Hand(Side::Right), "Cane", CachedMesh(Cane), {.euler = {0, 0, -22}});

  Node& spot = stage.AddChild("PrizeSpot", {.position = camera.GetNode().ToWorld(kPrizeFromCamera)});
  // Won pieces take on this rotation as well as the position, which makes them face the camera
  // squarely.
  spot.SetRotation(camera.GetNode().Rotation());
  // Starts inactive and is opened by OnPresenting. It lies 0.35 beyond the prize as the camera
  // sees it.
  Node& rosette =
      AddTrim(spot, "Rosette", CachedMesh(Rosette), {.position = kForward * 0.35f, .active = false}, {.glow = 0.4f});
  rosette.Add<Spin>({.degreesPerSecond = -50, .axis = kForward});
  return stage.AddChild("Showman").Add<Showman>({eater, spot, rosette});
}

}  // namespace zestivo::wheel_of_fortune
