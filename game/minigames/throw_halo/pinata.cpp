/*
 * Hangs a swinging star in the level. The Sway sits on the rope's node at the top, and the star
 * with its collider is a child at the lower end, so one rotation carries both.
 */
#include "game/minigames/throw_halo/pinata.h"

#include "engine/physics/colliders.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/effects/motions.h"
#include "game/art/model.h"
#include "game/art/palette.h"
#include "game/art/shapes/solids.h"

namespace zestivo::throw_halo {
namespace {

using namespace art;

// At 16 degrees this length takes the star 9 * sin(16) = 2.5 from the middle but lifts it just
// 0.35, so it stays near the height of kLowestPoint.
constexpr float kRopeLength = 9;
constexpr Vec3 kLowestPoint{0, 2.75f, 4.4f};

Shape PaperStar() {
  constexpr Color kPaper[] = {kYellow, kSkyBlue, kGreen, kOrange, kPurple};
  constexpr Color kBody = Color::Hex(0xFF4F9A);
  Shape star = Ball(0.44f).Painted(kBody, kSatin) + (Torus(0.3f, 0.06f, 16, 6).Painted(kPorcelain, kSatin) +
                                                     Ball(0.17f, 10).Painted(kYellow).Moved(kUp * 0.04f))
                                                        .Placed({0, 0, -0.32f}, {-90, 0, 0});
  float angle = 0;
  for (const Color& paper : kPaper) {
    const Shape cone = Lathe(
        {{0.26f, 0.3f, 0, paper}, {0.19f, 0.52f, 0, kPorcelain}, {0.16f, 0.6f, 0, paper}, {0.04f, 0.9f}, {0, 0.92f}},
        10);
    star += (cone.WithGloss(kSatin) + Ball(0.09f, 8).Painted(kBody, kSatin).Moved(kUp * 0.92f)).Turned({0, 0, angle});
    // Five colours times 72 degrees close the circle; another number of colours needs another
    // angle.
    angle += 72;
  }
  return star;
}

Shape Rope() { return Capsule(kZero, kDown * kRopeLength, 0.025f, 5).Painted(kPorcelain, 0); }

}  // namespace

void Pinata::Burst() {
  // Child 0 is the star's model, which AddPinata adds first. Wobbling it leaves the collider's
  // node alone.
  Wobble(GetNode().Child(0), 40, 0.9f);
  // The confetti goes to the level, two parents up, so that it does not swing with the rope.
  BurstConfetti(*GetNode().Parent()->Parent(), GetNode().Position());
}

void AddPinata(Node& level) {
  Node& rope = AddTrim(level, "Rope", CachedMesh(Rope), {.position = kLowestPoint + kUp * kRopeLength});
  rope.Add<Sway>({.degrees = 16, .period = 5.5f, .phase = 0.55f});
  Node& pinata = rope.AddChild("Pinata", {.position = kDown * kRopeLength});
  AddModel(pinata, "Star", CachedMesh(PaperStar));
  // Covers the ball of 0.44 and the roots of the cones; their tips reach out to about 1 and stop
  // nothing.
  pinata.Add<SphereCollider>({.radius = Pinata::kRadius});
  pinata.Add<Pinata>();
}

}  // namespace zestivo::throw_halo
