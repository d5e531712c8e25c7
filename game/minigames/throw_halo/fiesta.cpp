/*
 * Builds the backdrop of a level, from the floor to the sky. AddFiesta takes the place's row from
 * kSceneries and hangs the pieces on one node lowered to kGroundY, so the builders can treat y = 0
 * as the ground. The builders return plain shapes that go through CachedMesh; those that depend on
 * a row's colours pass the place along too, because the same builder yields a different shape for
 * each place. Depth grows with z: the village stands short of kHorizon, and skyline, clouds and
 * sky follow behind it.
 */
#include "game/minigames/throw_halo/fiesta.h"

#include "game/art/effects/idle_motions.h"
#include "game/art/model.h"
#include "game/art/props/outdoors.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"
#include "game/minigames/throw_halo/buildings.h"
#include "game/minigames/throw_halo/props.h"

namespace zestivo::throw_halo {
namespace {

using namespace art;

// The z where the ground ends. Dunes stand at 31, mesas at 33 and 35, the sky at 41. Clouds has
// fixed depths of 38 and 39, so a change here must keep those in front of the sky.
constexpr float kHorizon = 31;
constexpr Color kTerracotta = Color::Hex(0xF7B083);

/// A round pavement of rings.
Shape Pavement(Color ring, Color inlay) {
  constexpr Color kStone = Color::Hex(0xFFEBCB);
  const Shape disc = Lathe({{4.9f, 0, 0, ring},
                            {4.85f, 0.05f},
                            {4.4f, 0.05f, 0, kStone},
                            {3.2f, 0.05f, 0, inlay},
                            {2.95f, 0.05f, 0, kStone},
                            {0, 0.05f}},
                           40);
  // With sides of 0.5, a diamond reaches 0.35 to either side of radius 3.8, about 3.45 to 4.15,
  // and stays on the stone between 3.2 and 4.4. Its y of 0.06 keeps it out of the pavement's own
  // plane at 0.05.
  const Shape diamond = Sheet({0.5f, 0.5f}).Turned({90, 45, 0}).Moved({0, 0.06f, 3.8f});
  const Shape sun = Extrusion(StarOutline(12, 2.6f, 1.6f), 0.02f, 0.005f).Placed(kUp * 0.055f, {90, 0, 0});
  return (disc + diamond.Ringed(12).Painted(inlay) + (diamond.Turned({0, 15, 0}).Ringed(12) + sun).Painted(ring))
      .WithGloss(0);
}

// The agave's y of 0.75 plants it in the clay pot at the same x and z, whose filling is 0.7 high
// in the middle; move the two together.
Shape Plaza() {
  return AdobeHouse({3.6f, 2.7f}, Color::Hex(0xFFB3B8), kMint).Placed({-4.1f, 0, 19}, {0, -12, 0}) +
         AdobeHouse({3.4f, 2.5f}, Color::Hex(0x9FE3D8), kOrange).Placed({4.2f, 0, 19}, {0, 14, 0}) +
         AdobeHouse({3.4f, 2.2f}, Color::Hex(0xFFE9A0), kSkyBlue).Moved({0, 0, 22.5f}) +
         Saguaro().Placed({4.3f, 0, 14.5f}, {0, 15, 0}, 0.85f) + ClayPot(kMint).Moved({-4.2f, 0, 15}) +
         Agave().Moved({-4.2f, 0.75f, 15}) + PricklyPear().Moved({-3.2f, 0, 6.2f}) +
         ClayPot(kPorcelain).Moved({3.2f, 0, 6});
}

Shape Ranch() {
  return WaterTower().Placed({-4.4f, 0, 21}, {0, 20, 0}) + RailFence(10).Moved({0, 0, 17}) +
         AdobeHouse({3.8f, 2.4f}, Color::Hex(0xFFE0B8), kBlush).Placed({4.6f, 0, 21}, {0, 12, 0}) +
         Saguaro().Placed({-4.2f, 0, 14.5f}, {0, -10, 0}) + Saguaro().Placed({0.3f, 0, 25}, {0, 170, 0}, 0.7f) +
         Saguaro().Placed({3.3f, 0, 6.4f}, {0, 170, 0}, 0.72f) + Barrel().Placed({4.4f, 0, 15}, kZero, 0.9f) +
         Agave().Placed({-3.1f, 0, 6}, kZero, 1.2f) + PricklyPear().Placed({3.9f, 0, 11}, kZero, 0.9f) +
         Stones().Moved({0.9f, 0, 5}) + Stones().Placed({-3.6f, 0, 9}, {0, 120, 0});
}

Shape MissionSquare() {
  const Shape side = AdobeHouse({2.8f, 2.1f}, Color::Hex(0xE2B8F0), kMint).Placed({5.2f, 0, 19}, {0, 18, 0}) +
                     Saguaro().Placed({4.3f, 0, 14}, kZero, 0.75f) + ClayPot(kPurple).Moved({3.2f, 0, 6.2f}) +
                     PricklyPear().Placed({3.2f, 0.7f, 6.2f}, kZero, 0.75f);
  // The side is laid out for positive x and mirrored by Paired; the mission stands in the middle
  // and is added once.
  return Mission().Moved({0, 0, 21}) + side.Paired();
}

struct Scenery {
  // A function, so that the table itself builds no geometry.
  Shape (*village)();
  Color zenith, air, sand;
  Vec3 sun;
  std::optional<Color> inlay;  ///< Of the pavement, if there is one.
};

// Indexed by the value of Place, so the rows must keep the order Plaza, Ranch, Mission. The table
// is static, so a row outlives the builders that capture it by reference.
const Scenery kSceneries[] = {
    {Plaza, Color::Hex(0x39AEFF), Color::Hex(0xC9F1FF), kSand, {-5.5f, 13.5f, 0}, kMint},
    {Ranch, Color::Hex(0x2FC4E0), Color::Hex(0xFFF3C4), Color::Hex(0xFFC583), {1.5f, 2.6f, 0}, std::nullopt},
    {MissionSquare,
     Color::Hex(0x8462E0),
     Color::Hex(0xFFB98F),
     Color::Hex(0xFFC6A0),
     {-4.3f, 2.6f, 0},
     Color::Hex(0xC79BEA)},
};

Shape SkyCloth(const Scenery& scenery) {
  // Plain air up to y = -1 and plain zenith from y = 9, with an even mix at 4.
  const Shape cloth = Patch(1, 12, [](float u, float v) {
                        return Vec3(Lerp(-13.0f, 13.0f, u), Lerp(-4.0f, 18.0f, v), 0);
                      }).PaintedBy([&](Vec3 p) { return Lerp(scenery.air, scenery.zenith, SmoothStep(-1, 9, p.y)); });
  // The disc is 0.1 deep to either side, so an offset of 0.2 clears the cloth completely.
  const Shape sun = Ellipsoid({1.5f, 1.5f, 0.1f}, 24).Painted(Color::Hex(0xFFF6B0)).Moved(scenery.sun + kBack * 0.2f);
  return (cloth + sun).Moved({0, 0, kHorizon + 10});
}

Shape Skyline(const Scenery& scenery) {
  const Shape dune =
      Ellipsoid({4.5f, 0.6f, 1.5f}, 12).Painted(scenery.sand, 0).Moved({-7, -0.05f, kHorizon}).Repeated(3, {7, 0, 0});
  return dune + Mesa(2.2f, 3.9f, scenery.air).Moved({5.6f, 0, kHorizon + 2}) +
         Mesa(1.9f, 3.1f, scenery.air).Moved({-6.8f, 0, kHorizon + 2}) +
         Mesa(0.6f, 3.6f, scenery.air).Moved({-2.6f, -0.3f, kHorizon + 4});
}

Shape Clouds() {
  return Cloud().Placed({-4.4f, 6, 38}, kZero, 0.9f) + Cloud().Placed({4.2f, 6.9f, 39}, {0, 180, 0}, 1.1f) +
         Cloud().Placed({-1, 11, 39}, kZero, 1.2f);
}

Shape Streamer() { return Bunting({-6, 0, 0}, {6, 0, 0}, 17, 0.9f); }

}  // namespace

void AddFiesta(Node& level, Place place) {
  const Scenery& scenery = kSceneries[static_cast<int>(place)];
  Node& set = level.AddChild("Fiesta", {.position = kUp * kGroundY});
  // Centred on z = 13 and 36 long, the floor runs from -5 to 31, exactly to the horizon.
  AddFloor(set, {Meadow(scenery.sand, scenery.sand.Darker(0.1f)), {0, 0, kHorizon - 18}, {20, 36}, 5});
  // The ranch has no inlay and therefore keeps its bare sand.
  if (scenery.inlay) {
    AddTrim(set, "Pavement", CachedMesh([&] { return Pavement(kTerracotta, *scenery.inlay); }, place),
            {.position = {0, 0, 9.6f}});
  }
  AddModel(set, "Village", CachedMesh(scenery.village));
  AddTrim(set, "Skyline", CachedMesh([&] { return Skyline(scenery); }, place));
  // The shading is already painted into the cloth, so light must not tint it again.
  AddTrim(set, "Sky", CachedMesh([&] { return SkyCloth(scenery); }, place), {}, {.lit = false, .doubleSided = true});
  AddTrim(set, "Clouds", CachedMesh(Clouds), {}, {.glow = 0.5f})
      .Add<Bob>({.distance = 0.8f, .period = 20, .axis = kRight});
  // The two streamers cross: one at z = 16 tilted by -7 degrees, one at z = 17 tilted by 7. The
  // gap keeps them from cutting through each other in the middle.
  for (const float side : {-1.0f, 1.0f}) {
    AddTrim(set, "Bunting", CachedMesh(Streamer),
            {.position = {0, 5.5f, 16.5f + side * 0.5f}, .euler = {0, 0, side * 7}})
        .Add<Sway>({.degrees = 14, .axis = kRight});
  }
}

}  // namespace zestivo::throw_halo
