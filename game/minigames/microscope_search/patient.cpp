/*
 * Builds the pepper in its dish from code-made shapes and hands back its node with an animator
 * that is still switched off. Two bodies and two sets of mouth and brows hang in the same spot,
 * and healing swaps which pair is active, while one pair of eyes serves both. Motion is split over
 * nested nodes: the clips key Pepper, and the shiver and the poke act on its child, so they can
 * overlap without driving the same node.
 */
#include "game/minigames/microscope_search/patient.h"

#include "engine/input/pointer_handler.h"
#include "engine/physics/colliders.h"

#include "game/art/effects/bursts.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/effects/motions.h"
#include "game/art/food/peppers.h"
#include "game/art/model.h"
#include "game/art/shapes/solids.h"

namespace zestivo::microscope_search {
namespace {

using namespace art;

// The clips set absolute scales and heights, so they repeat this factor instead of starting from
// the node's own scale. The rest height is 0.62 * 1.55 = 0.961.
constexpr float kSize = 1.55f;
constexpr Color kPoorly = Color::Hex(0x9DB23C);

Shape Dish() {
  return Lathe({{0, 0, 0, Color::Hex(0xE3F7FF)},
                {1.25f, 0, 0.05f},
                {1.3f, 0.22f, 0.03f},
                {1.22f, 0.22f},
                {1.18f, 0.05f},
                {0, 0.05f}},
               32);
}

/// On the front of a bell about one across, looking along -z.
Shape Eyes() {
  // The face looks along -z, so pupil and glint are pushed further that way than the white;
  // otherwise they would be buried in it.
  const Shape eye = Ellipsoid({0.13f, 0.16f, 0.06f}, 10).Painted(kPorcelain) +
                    Ball(0.075f, 8).Painted(kOutline).Moved({0, -0.02f, -0.05f}) +
                    Ball(0.025f, 6).Painted(kWhite).Moved({0.025f, 0.02f, -0.11f});
  return eye.Moved({0.16f, 0.12f, -0.5f}).Paired();
}

/// Raised at the middle of the face: worried.
Shape SadBrows() { return Capsule({0.07f, 0.36f, -0.52f}, {0.25f, 0.31f, -0.5f}, 0.025f, 6).Painted(kHair).Paired(); }

Shape HappyBrows() {
  return Tube({{0.07f, 0.36f, -0.52f}, {0.16f, 0.41f, -0.52f}, {0.25f, 0.36f, -0.5f}}, {0.025f},
              {.sides = 6, .steps = 3})
      .Painted(kHair)
      .Paired();
}

Shape Frown() {
  return Tube({{-0.13f, -0.15f, -0.5f}, {0, -0.1f, -0.52f}, {0.13f, -0.15f, -0.5f}}, {0.028f}, {.sides = 6, .steps = 3})
      .Painted(kMouth);
}

Shape Thermometer() {
  return Capsule({0.02f, -0.12f, -0.5f}, {0.45f, -0.3f, -0.75f}, 0.035f, 8).Painted(Color::Hex(0xE8FAFF)) +
         Ball(0.055f, 8).Painted(kRed).Moved({0.45f, -0.3f, -0.75f});
}

Shape Grin() {
  return Ellipsoid({0.2f, 0.12f, 0.06f}, 14).Painted(kMouth).Moved({0, -0.15f, -0.5f}) +
         Ellipsoid({0.1f, 0.05f, 0.04f}, 8).Painted(kTongue).Moved({0, -0.21f, -0.53f}) +
         Ellipsoid({0.16f, 0.03f, 0.03f}, 8).Painted(kPorcelain).Moved({0, -0.07f, -0.53f});
}

/// Squirms when it is poked.
class Poke final : public Component, public PointerHandler {
 public:
  explicit Poke(Node& body) : _body(body) {}

 private:
  void OnPointerDown(const PointerEvent&) override {
    Squash(*_body, 0.22f, 0.4f);
    Wobble(*_body, 9, 0.5f);
  }

  Ref<Node> _body;
};

Shape Cheeks() { return Ellipsoid({0.09f, 0.06f, 0.03f}, 8).Painted(kBlush).Moved({0.3f, -0.06f, -0.48f}).Paired(); }

}  // namespace

Patient AddPatient(Node& set, Vec3 position) {
  Node& node = set.AddChild("Patient", {.position = position});
  AddModel(node, "Dish", CachedMesh(Dish), {}, Glass(Color::Hex(0xE3F7FF), 0.55f));
  Node& pepper = node.AddChild("Pepper", {.position = {0, 0.62f * kSize, 0}, .euler = {0, 8, 0}, .scale = Vec3(kSize)});
  Node& shiver = pepper.AddChild("Shiver");
  auto& sway = shiver.Add<Sway>({.degrees = 3, .period = 0.28f});
  Node& poorly = AddModel(shiver, "Poorly", PepperMesh({PepperKind::Bell, kPoorly, Detail::Hero}));
  Node& healthy = AddModel(shiver, "Healthy", PepperMesh({PepperKind::Bell, kRed, Detail::Hero}), {.active = false});
  AddTrim(shiver, "Eyes", CachedMesh(Eyes));
  Node& frown = AddTrim(shiver, "Frown", CachedMesh([] { return Frown() + SadBrows() + Thermometer(); }));
  Node& grin = AddTrim(shiver, "Grin", CachedMesh([] { return Grin() + HappyBrows() + Cheeks(); }), {.active = false});

  // Sits on the outer node, not on Pepper, so the area that takes a poke stays put while the
  // pepper hops.
  node.Add<SphereCollider>({.radius = 1.1f, .center = {0, 0.9f, 0}});
  node.Add<Poke>(shiver);

  auto& animator = node.Add<Animator>();
  // Runs from the clip, long after AddPatient has returned. The captures name scene objects, not
  // locals, so they hold for as long as those nodes live.
  const auto cheer = [&node, &sway] {
    sway.SetEnabled(false);
    BurstSparkles(node, node.Position() + kUp * kSize, {.scale = 1.3f});
    PuffSmoke(node, node.Position() + kUp * 0.6f * kSize, kWhite, {.scale = 0.9f});
  };
  // Switched by calls, not tracks: the hop that follows would put tracks back.
  const auto heal = [&poorly, &healthy, &frown, &grin] {
    poorly.SetActive(false);
    healthy.SetActive(true);
    frown.SetActive(false);
    grin.SetActive(true);
  };
  // The swap comes at 0.12 s, just when the pepper is squashed flattest (0.7 of its height) and
  // the smoke from time 0 is around it, so the change of body is covered. The scale ends at kSize,
  // where Hop expects it, because Hop has no scale track.
  animator
      .AddState("Cheer", Clip(0.7f)
                             .Call(0, cheer)
                             .Call(0.12f, heal)
                             .Scale(pepper, {{0, Vec3(kSize)},
                                             {0.12f, kSize * Vec3(1.25f, 0.7f, 1.25f)},
                                             {0.4f, kSize * Vec3(0.9f, 1.2f, 0.9f), Ease::OutQuad},
                                             {0.7f, Vec3(kSize), Ease::OutBack}}))
      .Then("Hop");
  // First and last keys are equal, so the loop has no jump. The pepper rises from 0.961 to 1.411
  // and slows at the top, then speeds up on the way down, as a thrown thing does.
  animator.AddState("Hop", Clip(0.6f)
                               .Position(pepper, {{0, {0, 0.62f * kSize, 0}},
                                                  {0.3f, {0, 0.62f * kSize + 0.45f, 0}, Ease::OutQuad},
                                                  {0.6f, {0, 0.62f * kSize, 0}, Ease::InQuad}})
                               .Euler(pepper, {{0, {0, 8, 0}}, {0.3f, {0, 8, 6}}, {0.6f, {0, 8, 0}}})
                               .Looping());
  // While this is off, Cheer does not run and the poorly look stays. Enabling the returned
  // animator is what starts the healing show.
  animator.SetEnabled(false);
  return {node, animator};
}

}  // namespace zestivo::microscope_search
