/*
 * Builds the sensei's figure and steers his face by the peppers. Follow is called for each pepper
 * as its level is built, and keeps it for the gaze and listens for its end. OnUpdate then sets
 * gaze and mood anew at each update, while React adds the short answers to a cut or a miss.
 */
#include "game/minigames/pepper_ninja/sensei.h"

#include "game/art/shapes/solids.h"

namespace zestivo::pepper_ninja {
namespace {

using namespace art;

constexpr EaterLook kSenseiLook{.skin = kSkinTan,
                                .iris = Color::Hex(0x3B2A20),
                                .hair = Hair::Bald,
                                .hairColor = Color::Hex(0xF4F1EA),
                                .moustache = true,
                                .shirt = Color::Hex(0xF6F2EA),
                                .scarf = Color::Hex(0x2B2B3A)};

/// A red headband, knotted at the back with its two tails hanging.
Shape Headband() {
  const Shape band = Torus(1.0f, 0.07f, 32, 6).Scaled({1.0f, 1.5f, 1.0f});
  const Shape knot = Ball(0.16f, 10).Moved({0, 0, 1.02f});
  const Shape tails = Capsule({0.05f, 0, 1.05f}, {0.35f, -0.55f, 1.2f}, 0.07f, 6) +
                      Capsule({-0.05f, 0, 1.05f}, {-0.2f, -0.6f, 1.25f}, 0.07f, 6);
  // On the brow, opposite the knot: the face looks along negative z. It is painted by itself and
  // joined last, so that the red of the band does not cover it.
  const Shape mark = Ball(0.17f, 12).Scaled({1, 1, 0.35f}).Painted(kPorcelain).Moved({0, 0.02f, -1.03f});
  return (band + knot + tails).Painted(kRed, kSatin) + mark;
}

}  // namespace

Eater& AddSenseiFigure(Node& stage) {
  Eater& eater = AddEater(stage, {.look = kSenseiLook, .chinUp = 6},
                          {.position = {-2.25f, 0.75f, 1.8f}, .euler = {0, 24, 0}, .scale = Vec3(1.05f)});
  // Hung on the head rather than on the stage, so that it turns with his gaze.
  AddModel(eater.Head(), "Headband", CachedMesh(Headband),
           {.position = {0, 0.6f, 0.05f}, .euler = {-14, 0, 0}, .scale = Vec3(0.93f)});
  return eater;
}

void Sensei::Follow(PepperNinjaPepperBehaviour& pepper) {
  _peppers.emplace_back(pepper);
  pepper.OnDisabled.Connect(this, [this, &pepper] {
    // The cutter sets AlreadyCut before it slices, so a pepper that ends without it was missed.
    // Once he cheers, a late miss no longer saddens him.
    if (!pepper.AlreadyCut && !_cheering) _eater->React(Mood::Sad, 0.9f);
  });
}

void Sensei::OnUpdate() {
  Ref<Node> flying;
  for (const Ref<PepperNinjaPepperBehaviour>& pepper : _peppers) {
    // Peppers that are gone or waiting are passed over; if several were active, the last one
    // followed would hold his gaze.
    if (pepper && pepper->GetNode().IsActiveInScene()) flying = pepper->GetNode();
  }
  // With none in the air this is null, and the mood below falls back to Idle.
  _eater->Watch(flying);
  _eater->SetMood(_cheering ? Mood::Cheering : flying ? Mood::Eager : Mood::Idle);
}

}  // namespace zestivo::pepper_ninja
