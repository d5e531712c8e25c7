/*
 * Defines the guests as a table of looks, each with a function that models what is worn on the
 * head. An eater is built from such a look and the costume is hung on its head node. The portrait
 * goes the same way, but with only the head built.
 */
#include "game/minigames/pick_the_papper/heads.h"

#include "game/art/shapes/solids.h"

namespace zestivo::pick_the_papper {
namespace {

using namespace art;

constexpr Color kInk = Color::Hex(0x37304F);
constexpr Color kScales = Color::Hex(0x4FD6A0);

Shape Headband() {
  const Shape band = Torus(0.72f, 0.11f, 24).Scaled({1, 1.3f, 1}).Placed({0, 0.78f, 0.06f}, {14, 0, 0});
  const Shape end = Ellipsoid({0.11f, 0.28f, 0.07f}, 8).Moved({0, 0.26f, 0});
  // Both ends hang from the knot, one turned by 20 degrees and one by 85, so that they spread.
  const Shape knot = Ball(0.14f, 8) + end.Turned({0, 0, -20}) + end.Turned({0, 0, -85});
  const Shape topknot = Ball(0.26f, 12).Moved({0, 1.2f, 0.2f}).Painted(kInk, kSatin) +
                        Ellipsoid({0.66f, 0.3f, 0.64f}).Placed({0, 0.82f, 0.08f}, {14, 0, 0}).Painted(kInk, kSatin);
  return (band + knot.Moved({0.76f, 0.86f, -0.15f})).Painted(kRed, kSatin) + topknot;
}

Shape PandaMarkings() {
  const Shape ears = Ellipsoid({0.33f, 0.33f, 0.19f}, 14).Moved({0.68f, 0.92f, 0.02f});
  const Shape patches = Ellipsoid({0.33f, 0.4f, 0.17f}, 18).Placed({0.38f, 0.24f, -0.68f}, {6, -24, 22});
  const Shape nose = Ellipsoid({0.2f, 0.14f, 0.14f}, 12).Moved({0, -0.02f, -1.0f});
  const Shape leaf = Ellipsoid({0.09f, 0.26f, 0.04f}, 8).Moved({0, 0.24f, 0}).Turned({0, 0, 32}).Paired();
  // Tufts of fur hide the ears that every eater has.
  const Shape tuft = Ellipsoid({0.36f, 0.23f, 0.27f}, 12).Moved({0.14f, 0, 0});
  const Shape fur = tuft.Placed({0.82f, 0.1f, 0}, {0, 0, 14}) + tuft.Placed({0.84f, -0.08f, 0}, {0, 0, -28});
  // Ears, patches and fur are modelled on one side and mirrored here. Nose and leaves stay outside
  // the pairing: the nose is central, and the leaves are a pair already.
  return ((ears + patches).Painted(kInk, kMatte) + fur.Painted(kPorcelain, kMatte)).Paired() + nose.Painted(kInk) +
         leaf.Painted(kGreen).Moved({0, 0.98f, -0.1f});
}

Shape DragonCrest() {
  const Shape horn = Tube({{0.48f, 0.75f, -0.05f}, {0.76f, 1.08f, -0.05f}, {0.72f, 1.5f, -0.1f}}, {0.2f, 0.14f, 0.03f});
  const Shape spike = Lathe({{0.17f, 0}, {0.11f, 0.22f}, {0, 0.4f}}, 10);
  Shape spikes;
  for (int i = 0; i < 3; ++i) {
    // Each spike is moved outwards before it is turned, so the three fan out over the crown at
    // -24, 2 and 28 degrees.
    spikes += spike.Moved({0, 0.82f, 0}).Placed({0, 0.16f, 0}, {-24.0f + 26 * i, 0, 0});
    // The flatter side spikes follow at -55, -87 and -119 degrees. They are paired at once, which
    // is why the final pairing covers only horn and whisker.
    spikes += spike.Scaled({1, 1.5f, 0.5f}).Placed({0.92f, 0.05f, 0}, {0, 0, -55.0f - 32 * i}).Paired();
  }
  const Shape whisker =
      Tube({{0.14f, -0.08f, -0.96f}, {0.5f, -0.02f, -0.98f}, {0.85f, -0.12f, -0.85f}, {1.08f, 0.1f, -0.8f}},
           {0.05f, 0.045f, 0.015f}, {.sides = 6, .steps = 3});
  return (horn + whisker).Paired().Painted(kYellow) + spikes.Painted(kOrange);
}

}  // namespace

std::span<const HeadLook> HeadLooks() {
  // Static, because the returned span refers to this array and must stay valid after the call.
  static const HeadLook looks[] = {
      {"Sushi Fan", {.hairColor = kInk, .shirt = Color::Hex(0x2FA8A0), .scarf = kPorcelain}, Headband},
      {"Pepper Panda", {.skin = kPorcelain, .iris = kStem, .hairColor = kInk, .shirt = kInk}, PandaMarkings},
      {"Fire Dragon",
       {.skin = kScales, .iris = kOrange, .hairColor = kOrangeLip, .shirt = kRed, .scarf = kYellow},
       DragonCrest},
  };
  return looks;
}

Eater& AddCostumedEater(Node& parent, const HeadLook& look, float chinUp, const NodeSettings& placement) {
  Eater& eater = AddEater(parent, {.look = look.eater, .chinUp = chinUp}, placement);
  // As a child of the head node, the costume follows the head's movements.
  AddModel(eater.Head(), "Costume", CachedMesh(look.costume)).Get<MeshRenderer>().ReceivesShadow = false;
  return eater;
}

// Takes the look by value, so that switching to the head alone leaves the caller's look as it was.
void AddPortrait(Node& parent, HeadLook look) {
  look.eater.build = Build::HeadOnly;
  AddCostumedEater(parent, look, 0);
}

}  // namespace zestivo::pick_the_papper
