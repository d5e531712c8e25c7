/*
 * Turns a level's record into its scene. BuildRide first gives the course its points, then wraps
 * it in a RiverFrame, which maps a distance down the river and an offset across it to a place;
 * ground, props, gates, obstacles and finish are all laid out through that frame. Meshes that
 * follow a course are cached under the level's index, so their shape may depend on nothing but
 * that level's data. What looks random comes from Scatter, which gives the same numbers each time.
 * Collision is left to simple box triggers that stand apart from the models the player sees.
 */
#include "game/minigames/fly_board_river/river.h"

#include "engine/physics/colliders.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/effects/scrolling.h"
#include "game/art/effects/streams.h"
#include "game/art/food/peppers.h"
#include "game/art/model.h"
#include "game/art/props/outdoors.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"
#include "game/minigames/fly_board_river/collide_animation_script.h"
#include "game/minigames/fly_board_river/markers.h"
#include "game/minigames/fly_board_river/models.h"
#include "game/minigames/fly_board_river/rider.h"
#include "game/minigames/fly_board_river/river_frame.h"
#include "game/minigames/fly_board_river/scenery_window.h"

namespace zestivo::fly_board_river {
namespace {

using namespace art;

// Heights in the river's frame count from the ride's height, so the water lies at -3.2.
constexpr float kWater = -kRideHeight;
constexpr float kBankReach = 60;
constexpr Color kRiverBlue = Color::Hex(0x38B6E6);
constexpr Color kFoam = Color::Hex(0xD4F6FF);
constexpr Color kWetSand = Color::Hex(0xE8C07A);
/// The hoop's middle stands this far above the target that flies through it.
constexpr float kHoopRise = 1;

/// A repeatable scatter, so that a ride's props stand in the same places every time.
float Scatter(int index, int salt) {
  // Unsigned arithmetic wraps on overflow by definition, which the mixing relies on; signed
  // integers would not allow it.
  uint32_t h = static_cast<uint32_t>(index) * 374761393u + static_cast<uint32_t>(salt) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  // Keeps 16 bits and divides by 65536, so the result runs from 0 up to but not including 1.
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65536.0f;
}

struct BankLook {
  Color grass;
  Color tuft;
  Color far;
};

BankLook LookOf(Banks banks) {
  switch (banks) {
    case Banks::Meadow:
      return {kGrass, Color::Hex(0x7CC94F), Color::Hex(0x8FD36A)};
    case Banks::Orchard:
      return {Color::Hex(0xB5E07A), Color::Hex(0x8CCB52), Color::Hex(0x9DD46E)};
    case Banks::Canyon:
      return {Color::Hex(0xF2C27E), Color::Hex(0xE2A263), Color::Hex(0xE8A86A)};
  }
  // Reached only by a value outside the enumeration.
  return {};
}

TexturePtr Ripples() {
  return Cached([] {
    return PaintTexture(64, [](Vec2 uv) {
      const float crest = Noise({uv.x, uv.y}, {3, 6}) + 0.5f * Noise(uv * 2.0f, {6, 12});
      // Only high crests turn to foam: up to 1.1 the water is plain blue, 1.22 gives 0.8 * 0.5 =
      // 0.4 of the foam colour, and from 1.34 it stays at 0.8.
      return Lerp(kRiverBlue, kFoam, 0.8f * SmoothStep(1.1f, 1.34f, crest));
    });
  });
}

TexturePtr Turf(Banks banks) {
  const BankLook look = LookOf(banks);
  // The bank's number goes to the cache as a key, to keep the three looks apart.
  return Cached([look] { return Meadow(look.grass, look.tuft); }, static_cast<int>(banks));
}

/// A strip of the river's frame from `inner` to `outer` across, at heights that `height` gives by the share across.
Shape Strip(const RiverFrame& frame, float inner, float outer, int columns, const std::function<float(float)>& height) {
  // About one row for 3 units of river, so that long rivers bend as smoothly as short ones: 290
  // units give 96 rows. The floor of 8 is for very short courses.
  const int rows = std::max(8, static_cast<int>(frame.Length() / 3));
  return Patch(columns, rows, [&](float u, float v) {
    const float across = Lerp(inner, outer, u);
    // `height` counts from the water and the frame from the ride's height, hence the subtraction:
    // 1.1 above the water is -2.1 here.
    return frame.At(v * frame.Length(), {across, height(u) - kRideHeight});
  });
}

Shape Water(const RiverFrame& frame) {
  // Reaches 2 units past both shores, where the rising bank covers its edge.
  return Strip(frame, -kShore - 2, kShore + 2, 2, [](float) { return 0.0f; });
}

/// From the water's edge up the bank, then away over gentle ground.
Shape Bank(const RiverFrame& frame, float side) {
  // `share` is 0 at the water on either side. The ground starts at -0.4, under the surface, is at
  // 1.1 by a share of 0.06 and ends at 2.6 on the far edge.
  const auto rise = [side](float u) {
    const float share = side > 0 ? u : 1 - u;
    return Lerp(-0.4f, 1.1f, SmoothStep(0, 0.06f, share)) + 1.5f * SmoothStep(0.3f, 1, share);
  };
  // Both strips run from the lesser to the greater offset, which keeps their faces turned the same
  // way. On the left that puts the water at the strip's far end, so `rise` mirrors the share.
  return side > 0 ? Strip(frame, kShore - 1.2f, kShore + kBankReach, 10, rise)
                  : Strip(frame, -kShore - kBankReach, -kShore + 1.2f, 10, rise);
}

Shape Sands(const RiverFrame& frame) {
  const auto beach = [](float u) { return Lerp(-0.15f, 0.9f, u); };
  const Shape right = Strip(frame, kShore - 1.4f, kShore + 0.9f, 1, beach);
  // Mirrored like the left bank, so that the low edge is the one in the water.
  const Shape left = Strip(frame, -kShore - 0.9f, -kShore + 1.4f, 1, [&](float u) { return beach(1 - u); });
  return (right + left).Painted(kWetSand, kMatte);
}

/// Red rock walls that close the canyon in, banded like a layer cake.
Shape CanyonWalls(const RiverFrame& frame) {
  // Climbs from 1.1 to 15.1 in the first part of the strip, then gently to 17.1 at its outer edge.
  const auto cliff = [](float u) { return 1.1f + 14 * SmoothStep(0.1f, 0.45f, u) + 2 * SmoothStep(0.6f, 1, u); };
  constexpr Color kBands[] = {Color::Hex(0xD9733F), Color::Hex(0xF2A766), Color::Hex(0xE88A4F), Color::Hex(0xFBC98A)};
  const auto bands = [&](Vec3 p) {
    // The two sines make the bands wave along the wall instead of lying dead level.
    const float height = p.y + kRideHeight + 0.8f * std::sin(p.z * 0.21f) + 0.5f * std::sin(p.x * 0.37f);
    // Clamping at zero keeps the index from going negative. A height of 5 gives 5 / 2.3 = 2.17, so
    // band 2; the colours repeat after four.
    const int band = static_cast<int>(std::floor(std::max(0.0f, height) / 2.3f)) % 4;
    return height > 14.5f ? Color::Hex(0x9FCB5C) : kBands[band];
  };
  return (Strip(frame, kShore + 5, kShore + 13, 8, cliff) +
          Strip(frame, -kShore - 13, -kShore - 5, 8, [&](float u) { return cliff(1 - u); }))
      .PaintedBy(bands, kMatte);
}

constexpr float kPropStep = 8;
constexpr float kStretch = 42;

/// The props of one bank, every few units down a stretch of the river.
Shape BankProps(const RiverFrame& frame, Banks banks, float side, int salt, float from, float to) {
  Shape props;
  // Counted from the river's start, not the stretch's, so that the scatter goes on changing from
  // one stretch to the next.
  int index = static_cast<int>(from / kPropStep);
  for (float along = index * kPropStep + 3; along < to; along += kPropStep, ++index) {
    // Four salts in a row give independent draws for one place: what grows, how far out, which way
    // it faces and how far it slips along the river.
    const float pick = Scatter(index, salt);
    const float out = Scatter(index, salt + 1);
    const float turn = 360 * Scatter(index, salt + 2);
    const auto at = [&](float across, float lift) {
      // `side` mirrors the offset for the left bank, and `lift` counts from the water.
      return frame.At(along + 2 * Scatter(index, salt + 3), {side * across, lift - kRideHeight});
    };
    // By the water: reeds or stones.
    if (pick < 0.5f) props += Reeds().Placed(at(kShore + 0.6f, 0.2f), {0, turn, 0}, 1.1f);
    switch (banks) {
      case Banks::Meadow:
        // One draw decides for the reeds and the planting together: 0.4 gives reeds, a bush and a
        // yellow flower, while 0.6 gives a bush and a pink flower without reeds.
        if (pick < 0.35f) {
          props += Tree(kGreen).Placed(at(kShore + 6 + 14 * out, 1.2f), {0, turn, 0}, 1.4f + out);
        } else if (pick < 0.7f) {
          props += Bush(Color::Hex(0x4DB84A)).Placed(at(kShore + 3 + 8 * out, 1.1f), {0, turn, 0}, 1.1f);
          props += Flower(pick < 0.5f ? kYellow : kPink).Placed(at(kShore + 2.2f, 1), {0, turn, 0}, 1.4f);
        } else {
          props += Flower(kPurple).Placed(at(kShore + 2.5f + 4 * out, 1.05f), {0, turn, 0}, 1.5f);
        }
        break;
      case Banks::Orchard:
        // Rows of trees, near and far by turns.
        props += Tree(index % 2 ? Color::Hex(0x57B83E) : Color::Hex(0x6CC445))
                     .Placed(at(kShore + (index % 2 ? 7 : 15), 1.3f), {0, turn, 0}, 1.5f + 0.2f * (index % 2));
        if (pick < 0.15f) props += Barrel().Placed(at(kShore + 3, 1.1f), {0, turn, 0}, 1);
        // The quarter turn lays the fence along the bank, facing opposite ways on the two sides.
        if (index % 4 == 0) props += Fence(4).Placed(at(kShore + 2.4f, 1.05f), {0, side > 0 ? 90.0f : -90.0f, 0}, 1);
        break;
      case Banks::Canyon:
        // From 0.75 up, the place stays bare.
        if (pick < 0.4f) {
          props += Cactus().Placed(at(kShore + 2.5f + 2 * out, 1.1f), {0, turn, 0}, 1.2f + out);
        } else if (pick < 0.75f) {
          props += Rockery(0.9f + out).Placed(at(kShore + 2 + 2 * out, 1.0f), {0, turn, 0});
        }
        break;
    }
    if (index % 8 == 3) MayPause();
  }
  return props;
}

/// Soft hills past the end of the river, which close the view.
Shape FarHills(const RiverFrame& frame, Banks banks) {
  const Color far = LookOf(banks).far;
  const Vec3 end = frame.At(frame.Length(), {0, kWater});
  Shape hills;
  for (int i = 0; i < 5; ++i) {
    const float x = -48 + 24 * i;
    hills += Ellipsoid({18 + 4 * (i % 2), 9 + 3 * ((i + 1) % 3), 10}, 14)
                 .Painted(Lerp(far, kWhite, 0.12f * (i % 2)), kMatte)
                 .Moved(end + Vec3(x, -1, 40 + 8 * (i % 3)));
  }
  return hills;
}

// Cuts the props into meshes of 42 units of river and tells SceneryWindow where each begins and
// ends.
void AddBankProps(Node& level, const RiverFrame& frame, Banks banks, int index, SplineFollower& rider) {
  const int salt = 17 * index;
  std::vector<SceneryWindow::Stretch> stretches;
  for (int stretch = 0; stretch * kStretch < frame.Length(); ++stretch) {
    const float from = stretch * kStretch;
    // The last piece stops with the river: on 290 units it runs from 252 to 290.
    const float to = std::min(from + kStretch, frame.Length());
    const MeshPtr mesh = CachedMesh(
        [&] { return BankProps(frame, banks, 1, salt, from, to) + BankProps(frame, banks, -1, salt + 50, from, to); },
        index, stretch);
    stretches.push_back({AddTrim(level, "Props", mesh), from, to});
  }
  level.Add<SceneryWindow>({.rider = rider, .length = frame.Length(), .stretches = std::move(stretches)});
}

// Makes a node on the river's middle line at the ride's height, turned to the river's heading.
// Under it, x is across and y is up from the ride, so the numbers in the level records can be used
// as local positions. `station` is an output and is overwritten.
void AddStation(Node& level, const RiverFrame& frame, float along, Node*& station, const char* name) {
  station = &level.AddChild(name, {.position = frame.At(along)});
  station->SetLocalRotation(frame.Heading(along));
}

/// The animator of a marker: it rests, and plays `hit` when the rider comes through.
void AddHitAnimation(Node& node, const char* hit, Clip clip) {
  // The clip should move a child of `node`, as both callers arrange, because `node` carries the
  // trigger volume and that has to stay still.
  auto& animator = node.Add<Animator>();
  animator.AddState("Rest");
  animator.AddState(hit, std::move(clip)).Then("Rest");
  node.Add<CollideAnimationScript>(
      {.animationName = hit, .notInterruptibleAnimations = {hit}, .collisionLayerIndex = kRiderLayer});
}

void AddGate(Node& level, const RiverFrame& frame, const Gate& gate, int index) {
  Node* station = nullptr;
  AddStation(level, frame, gate.along, station, "Gate");
  // The rider's volume is centred about 1 above its target, so the hoop is raised by as much over
  // the place in the record.
  const Vec3 middle{gate.at.x, gate.at.y + kHoopRise, 0};
  const float bottom = middle.y - kHoopRadius;

  Node& buoy = AddModel(*station, "Buoy", CachedMesh(BuoyShape), {.position = {gate.at.x, kWater, 0}});
  // A phase by index keeps neighbouring buoys from bobbing in step.
  buoy.Add<Bob>({.distance = 0.12f, .period = 1.7f, .phase = 0.17f * index});
  // Low hoops need no pole. At y 2 the hoop's bottom is 1.7 and the pole is 1.7 + 3.2 - 0.6 = 4.3
  // long; at y -2.5 the bottom is -2.8, below the pole's foot at -2.6, and the length would come
  // out negative.
  if (bottom > kWater + 0.6f) {
    AddModel(*station, "Pole", CachedMesh(PoleShape),
             {.position = {gate.at.x, kWater + 0.6f, 0}, .scale = {1, bottom - kWater - 0.6f, 1}});
  }

  Node& hoop = station->AddChild("Hoop", {.position = middle});
  Node& ring = AddModel(hoop, "Ring", CachedMesh(HoopShape));
  // 2.3 across and up, a little less than the ring's 2.6.
  hoop.Add<BoxCollider>({.size = {2 * kHoopRadius - 0.3f, 2 * kHoopRadius - 0.3f, 0.3f}, .trigger = true});
  hoop.Add<ScoreTrigger>();
  AddHitAnimation(hoop, "Spin",
                  Clip(0.7f)
                      .Euler(ring, {{0, kZero}, {0.7f, {0, 0, 360}, Ease::OutCubic}})
                      .Scale(ring, {{0, kOne}, {0.15f, Vec3(1.25f), Ease::OutQuad}, {0.7f, kOne, Ease::OutBack}}));
}

void AddObstacle(Node& level, const RiverFrame& frame, const Obstacle& obstacle, int index) {
  Node* station = nullptr;
  AddStation(level, frame, obstacle.along, station, "Obstacle");
  const HazardBox box = BoxOf(obstacle);
  Node& hazard = station->AddChild(obstacle.kind == Hazard::Bridge ? "Bridge" : "Hazard", {.position = box.center});
  hazard.Add<BoxCollider>({.size = box.size, .trigger = true});
  hazard.Add<ObstacleTrigger>();

  // The models are built up from y = 0 while the box is placed by its middle, so this node goes
  // down to the box's bottom. For a rock that is -0.9 - 2.3 = -3.2, the water.
  Node& shown = hazard.AddChild("Shown", {.position = {0, -box.size.y / 2, 0}});
  switch (obstacle.kind) {
    case Hazard::Rock:
      AddModel(shown, "Rock", CachedMesh(Boulder), {.position = {0, 0.2f, 0}, .euler = {0, 40.0f * index, 0}});
      break;
    case Hazard::Raft:
      AddModel(shown, "Raft", CachedMesh(RaftShape), {.position = {0, 0.25f, 0}})
          .Add<Sway>({.degrees = 3, .period = 2.3f});
      break;
    case Hazard::Bridge:
      // Half the deck's thickness of 0.5, which sets its underside level with the bottom of the
      // trigger volume at 2.1.
      AddModel(shown, "Deck", CachedMesh(BridgeShape), {.position = {0, 0.25f, 0}});
      break;
  }
  AddHitAnimation(hazard, "Wobble",
                  Clip(0.6f).Euler(shown, {{0, kZero},
                                           {0.1f, {-6, 0, 4}, Ease::OutQuad},
                                           {0.3f, {4, 0, -3}, Ease::InOutSine},
                                           {0.6f, kZero, Ease::InOutSine}}));
}

void AddFinish(Node& level, const RiverFrame& frame, const Ride& ride, Node& particle) {
  Node* station = nullptr;
  AddStation(level, frame, ride.finishAlong, station, "Finish");
  AddModel(*station, "Arch", CachedMesh(ArchShape), {.position = {0, kWater, 0}});
  // As wide and as tall as the rider's reach and more, so that no ride can miss it.
  Node& line = station->AddChild("Line");
  // Spans heights from -6 to 8, while the target keeps between -3 and 5.
  line.Add<BoxCollider>({.size = {kRiverWidth, 14, 0.6f}, .center = {0, 1, 0}, .trigger = true});
  line.Add<FinishLineTrigger>();

  Node* near = nullptr;
  // The rider crosses this volume before the line: 18 units take 1.5 seconds at a speed of 12 and
  // a little over 1.1 at 16.
  AddStation(level, frame, ride.finishAlong - 18, near, "FinishNear");
  Node& volume = near->AddChild("Volume");
  volume.Add<BoxCollider>({.size = {kRiverWidth, 14, 0.6f}, .center = {0, 1, 0}, .trigger = true});
  volume.Add<FinishParticleTrigger>();

  // The effect's node is handed in ready made and moved under the finish, since where the line
  // lies depends on the level.
  particle.SetParent(*station, Keep::LocalPlace);
  particle.SetLocalPosition(kZero);
}

void AddDucks(Node& level, const RiverFrame& frame, int salt) {
  int index = 0;
  for (float along = 30; along < frame.Length() - 30; along += 38, ++index) {
    const float side = Scatter(index, salt) < 0.5f ? -1 : 1;
    // Between 8 and 10 units from the middle, outside the 5 that the rider's target can reach.
    const float across = side * (kShore - 3 - 2 * Scatter(index, salt + 5));
    Node& duck = AddTrim(level, "Duck", CachedMesh(Duck), {.position = frame.At(along, {across, kWater + 0.15f})});
    duck.SetLocalRotation(frame.Heading(along) * AngleAxis(360 * Scatter(index, salt + 7), kUp));
    duck.Add<Bob>({.distance = 0.1f, .period = 1.3f, .phase = 0.3f * index});
    duck.Add<Sway>({.degrees = 8, .period = 2.1f});
  }
}

}  // namespace

// The sky's lower colour is the river's own blue, so the two blend where they meet.
LightAndShadowSettings RiverLight() {
  return {.customSkyBox = Sky{.top = Color::Hex(0x3FA4F2), .horizon = Color::Hex(0xD8F3FF), .bottom = kRiverBlue},
          .customSun = CustomSun{.euler = {48, 35, 0}, .light = {.color = Color::Hex(0xFFF1D6), .intensity = 1.15f}},
          .customShadowDistance = 45};
}

// Fills `level` with the ride numbered `index`; a number outside Rides throws from `at` before
// anything is added. The course must have its points before the frame is made, and the frame is
// needed to turn distances into the followers' fractions.
void BuildRide(Node& level, int index, const RideParts& parts) {
  const Ride& ride = Rides().at(index);
  std::vector<Vec3> points;
  // A course point's second number is the distance along z, not a height.
  for (const Vec2& bend : ride.course) points.push_back({bend.x, kRideHeight, bend.y});
  parts.course->SetPoints(std::move(points), false);
  const RiverFrame frame(*parts.course);
  parts.rider->SetFraction(frame.Fraction(ride.startAlong));
  // The camera starts 15 behind the rider, so `startAlong` must be at least 15 to keep it on the
  // course; the records' 20 leaves 5.
  parts.camera->SetFraction(frame.Fraction(ride.startAlong - kCameraLag));

  const int salt = 17 * index;
  Node& water = AddTrim(level, "Water", CachedMesh([&] { return Water(frame); }, index), {},
                        {.texture = Ripples(), .uvScale = {3, frame.Length() / 9}, .gloss = 0.9f});
  water.Add<Scrolling>({.repeatsPerSecond = {0, 0.25f}});
  AddTrim(level, "Banks", CachedMesh([&] { return Bank(frame, 1) + Bank(frame, -1); }, index), {},
          {.texture = Turf(ride.banks), .uvScale = {8, frame.Length() / 5}, .gloss = 0});
  AddTrim(level, "Sands", CachedMesh([&] { return Sands(frame); }, index));
  if (ride.banks == Banks::Canyon) AddModel(level, "Cliffs", CachedMesh([&] { return CanyonWalls(frame); }, index));
  AddBankProps(level, frame, ride.banks, index, *parts.rider);
  AddTrim(level, "Hills", CachedMesh([&] { return FarHills(frame, ride.banks); }, index));
  // No index in the key, unlike the meshes above, because the clouds are the same for each ride.
  AddTrim(level, "Clouds", CachedMesh(Clouds), {}, {.lit = false})
      .Add<Bob>({.distance = 1, .period = 14, .axis = kRight});
  AddDucks(level, frame, salt);

  for (int i = 0; i < std::ssize(ride.gates); ++i) AddGate(level, frame, ride.gates[i], i);
  for (int i = 0; i < std::ssize(ride.obstacles); ++i) AddObstacle(level, frame, ride.obstacles[i], i);
  AddFinish(level, frame, ride, *parts.finishParticle);
}

}  // namespace zestivo::fly_board_river
