/*
 * Builds a belt as a set of rows, each with its plates, a deck to slide on and a pool under the
 * far end that knows the spawn point at the near end. The items of the rows are children of one
 * line node, whose component carries the speed. The sign of that speed decides which end is which.
 * Each item is also entered in the level data, peppers in one list and odd dishes in another.
 */
#include "game/minigames/pick_the_papper/belts.h"

#include "engine/physics/colliders.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/effects/streams.h"
#include "game/art/model.h"
#include "game/art/shapes/solids.h"
#include "game/minigames/pick_the_papper/pick_the_odd_process_line.h"
#include "game/minigames/pick_the_papper/pool_area.h"
#include "game/minigames/pick_the_papper/serving.h"

namespace zestivo::pick_the_papper {
namespace {

constexpr float kRowWidth = 1.95f;
constexpr float kPlateHeight = 0.12f;
// Height of an item's origin above the deck: 0.12 + 0.5 = 0.62. Plate and foot are lowered by the
// same amount to stand on y = 0.
constexpr float kRideHeight = kPlateHeight + kDishHeight;
constexpr float kTouchRadius = 0.9f;
constexpr Color kPlateRims[] = {art::kPink, art::kSkyBlue, art::kYellow, art::kMint};

Node& AddPlate(Node& item, Color rim) {
  const auto turn = [rim] {
    return art::Lathe({{0.55f, 0, 0, rim},
                       {0.88f, 0.15f},
                       {0.86f, 0.22f},
                       {0.74f, 0.19f, 0, art::kPorcelain},
                       {0.55f, kPlateHeight},
                       {0, kPlateHeight}},
                      28);
  };
  return art::AddModel(item, "Plate", art::CachedMesh(turn, rim), {.position = kDown * kRideHeight});
}

// The sparkles are stopped here and handed to the pickable object. In local space they travel
// along with the plate.
ConveyorItem& MakeWanted(Node& node, PickThePepperLevelData& level) {
  ParticleEmitter& sparkles = art::AddSparkles(node, {.position = {0, 0.3f, 0}});
  sparkles.Options.rate = 4;
  sparkles.Options.localSpace = true;
  sparkles.Options.playOnEnable = false;
  sparkles.Stop();
  return *level.PickableObjects.emplace_back(node.Add<PickableObject>({.particle = sparkles}));
}

// The origin is the middle of the dish. The foot is centred 0.57 below it and 0.1 tall, so its
// underside is at -0.62, level with that of the plate.
void AddItem(Node& line, Dish dish, Vec3 position, Node& set, PickThePepperLevelData& level) {
  Node& node = line.AddChild("Item", {.position = position});
  // It stands on a foot so small that, once picked, it clears the feet of all the others.
  node.Add<BoxCollider>({.size = {0.3f, 0.1f, 0.3f}, .center = kDown * (kRideHeight - 0.05f)});
  node.Add<SphereCollider>({.radius = kTouchRadius, .center = kDown * 0.1f, .trigger = true});
  // Physics may move the body only up and down: it can drop into the pool, but is neither pushed
  // aside nor tipped over.
  node.Add<RigidBody>({.frozenPosition = {.x = true, .z = true}, .frozenRotation = kAllAxes, .sleepThreshold = 0});

  Node& model = node.AddChild("Model");
  Node& food = art::AddModel(model, "Dish", DishMesh(dish));
  if (IsPepper(dish)) food.Add<art::Sway>({.degrees = 6, .period = 1.1f});
  ConveyorItem& item =
      IsPepper(dish) ? MakeWanted(node, level) : *level.PickTheOddObjects.emplace_back(node.Add<PickTheOddObject>());
  // The line holds the items of all its rows, so the four rim colours run on from one row to the
  // next.
  Node& plate = AddPlate(node, kPlateRims[node.SiblingIndex() % std::size(kPlateRims)]);
  node.Add<Serving>({.item = item, .model = model, .plate = plate, .stage = set, .isWanted = IsPepper(dish)});
}

/// The deck that one row slides along, out of sight to its very end, and the pool under that end.
void AddTrack(Node& belt, float z, float end, float start) {
  Node& deck = belt.AddChild("Deck", {.position = {(start + end) / 2, -0.5f, z}});
  // The deck is one unit longer than the track, and the shift puts that unit beyond the start.
  // From -10 to 5 it covers -11 to 5, so plates still fall exactly at `end`.
  const float beyondStart = std::copysign(1.0f, start - end);
  deck.Add<BoxCollider>({.size = {std::abs(start - end) + 1, 1, 1}, .center = {beyondStart / 2, 0, 0}});

  Node& pool = belt.AddChild("PoolArea", {.position = {end, -3, z}});
  pool.Add<BoxCollider>({.size = {6, 4.5f, 0.1f}, .trigger = true});
  // The spawn point is 0.1 above the riding height, so a plate drops onto the deck and does not
  // start inside it.
  pool.Add<PoolArea>({.spawnPoint = belt.AddChild("SpawnPoint", {.position = {start, kRideHeight + 0.1f, z}})});
}

}  // namespace

void AddBelt(Node& set, const Belt& belt, const Decor& decor, PickThePepperLevelData& level) {
  const int rows = static_cast<int>(belt.rows.size());
  Node& frame = set.AddChild("Belt", {.position = {0, 0, belt.z}});
  AddBeltModel(frame, rows * kRowWidth, belt.speed, decor);
  Node& line = frame.AddChild("Line");
  line.Add<PickTheOddProcessLine>({.speed = belt.speed});

  const float heading = std::copysign(1.0f, belt.speed);
  for (int row = 0; row < rows; ++row) {
    // Centres the rows on the belt: two lie at 0.975 and -0.975, three at 1.95, 0 and -1.95.
    const float z = kRowWidth * ((rows - 1) / 2.0f - row);
    // The way that the first plate has left to go. Neighbouring rows are staggered.
    const float lead = 1.4f + (row % 2) * belt.spacing / 2;
    float x = heading * (kHalfSetWidth - lead);
    for (const Dish dish : belt.rows[row]) {
      AddItem(line, dish, {x, kRideHeight, z}, set, level);
      x -= heading * belt.spacing;
    }
    // After the loop `x` is one spacing behind the last plate. Adding the lead makes the track as
    // long as count times spacing, 12 for six plates 2 apart, so the gap between last and first
    // equals the others.
    AddTrack(frame, z, heading * kHalfSetWidth, x + heading * lead);
  }
}

}  // namespace zestivo::pick_the_papper
