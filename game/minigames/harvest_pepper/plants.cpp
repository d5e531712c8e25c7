/*
 * Builds one plant: a stalk with leaves, the peppers round it, a trigger about the whole and the
 * animator that bends it. AddPlant calls AddPepper for each entry of the plant's list and appends
 * the results to the caller's list, so several plants can fill the same one. The plant's yaw turns
 * the leaves, sets where the peppers hang and picks the direction of the bend.
 */
#include "game/minigames/harvest_pepper/plants.h"

#include "engine/physics/colliders.h"
#include "game/art/model.h"
#include "game/art/palette.h"
#include "game/art/shapes/smooth_union.h"
#include "game/art/shapes/solids.h"
#include "game/minigames/harvest_pepper/pepper_looks.h"

namespace zestivo::harvest_pepper {
namespace {

// The shift along x comes before the placing, so yaw and tilt swing the leaf about the stalk and
// not about its own middle.
art::Shape Leaf(Vec3 at, float yaw, float tilt) {
  return art::Ellipsoid({0.5f, 0.08f, 0.26f}, 8).Moved({0.44f, 0, 0}).Placed(at, {0, yaw, tilt});
}

art::Shape PlantShape() {
  using namespace art;
  const Color leafGreen = Color::Hex(0x2E9A55);
  Shape plant =
      Tube({{0, 0, 0}, {0.05f, 1.2f, 0}, {-0.04f, 2.4f, 0.02f}}, {0.11f, 0.08f, 0.05f}).Painted(kStem, kSatin);
  Shape leaves;
  // Steps of 137.5 degrees, the golden angle, keep the leaves from lining up above each other; the
  // heights run from 0.55 to 2.42.
  for (int i = 0; i < 18; ++i) {
    const float y = 0.55f + 0.11f * i;
    leaves += Leaf({0, y, 0}, 137.5f * i, -24 + 2.2f * i);
  }
  leaves += SmoothUnion(
      {{{0, 2.5f, 0}, {0.6f, 0.38f, 0.6f}}, {{0.3f, 2.3f, 0.2f}, Vec3(0.35f)}, {{-0.3f, 2.3f, -0.2f}, Vec3(0.35f)}},
      0.1f, 160);
  plant += leaves.PaintedBy(
      [&](Vec3 p) { return Lerp(leafGreen.Darker(0.2f), leafGreen.Lighter(0.2f), InverseLerp(0.6f, 2.7f, p.y)); },
      kSatin);
  return plant + Ellipsoid({0.45f, 0.12f, 0.45f}, 10).Painted(Color::Hex(0x5E3A22), kMatte);
}

/// Peppers hang around the stalk, each lower and further round than the last.
Vec3 HangingPlace(int index, float yaw) {
  const float angle = glm::radians(yaw + 131.0f * index);
  // Three heights repeat: 1.75, 1.39 and 1.03. Index 3 is back at 1.75, but at 393 degrees it
  // hangs 33 degrees past index 0.
  const float height = 1.75f - 0.36f * (index % 3);
  return {0.86f * std::cos(angle), height, 0.86f * std::sin(angle)};
}

HarvestPepperBehaviour& AddPepper(Node& stalk, PepperType type, int index, float yaw) {
  const Vec3 place = HangingPlace(index, yaw);
  const float outward = -glm::degrees(std::atan2(place.z, place.x));
  const bool belly = IsBelly(type);
  Node& pepper = stalk.AddChild("Pepper", {.position = place, .euler = {belly ? 0 : -70.0f, outward + 90, 0}});
  art::AddPepper(pepper, LookOf(type), {.scale = Vec3(belly ? 0.8f : 0.72f)});
  if (belly) {
    pepper.Add<SphereCollider>({.radius = 0.4f, .surface = {.bounce = 0.2f}});
  } else {
    pepper.Add<CapsuleCollider>({.radius = 0.22f, .height = 1.4f, .axis = Axis::Z, .surface = {.bounce = 0.2f}});
  }
  // Starts kinematic: the pepper hangs on the bending stalk, and gravity does not pull it while it
  // stays so.
  auto& body = pepper.Add<RigidBody>({.kinematic = true,
                                      .gravityScale = 2.5f,
                                      .damping = 1,
                                      .angularDamping = 2,
                                      .interpolate = true,
                                      .continuous = true});
  return pepper.Add<HarvestPepperBehaviour>({.rigidbody = body, .pepperType = type});
}

}  // namespace

HarvestPlantBehaviour& AddPlant(Node& level, const Plant& plant, std::vector<Ref<HarvestPepperBehaviour>>& peppers) {
  Node& root = level.AddChild("Plant", {.position = {plant.place.x, 0.3f, plant.place.y}});
  Node& stalk = root.AddChild("Stalk");
  art::AddModel(stalk, "Leaves", art::CachedMesh(PlantShape), {.euler = {0, plant.yaw, 0}});
  for (size_t i = 0; i < plant.peppers.size(); ++i) {
    peppers.emplace_back(AddPepper(stalk, plant.peppers[i], static_cast<int>(i), plant.yaw));
  }
  // The trigger sits on the root, not the stalk, so it stays upright while the plant bends.
  root.Add<CapsuleCollider>({.radius = 1.1f, .height = 4, .center = {0, 1.4f, 0}, .trigger = true});

  constexpr float kBendSeconds = 0.35f;
  // The lean is 14 degrees in size whatever the yaw: at yaw 0 it turns about x, at yaw 90 about z.
  const Vec3 lean{14 * std::cos(glm::radians(plant.yaw)), 0, 14 * std::sin(glm::radians(plant.yaw))};
  auto& animator = root.Add<Animator>();
  animator.AddState("Bend", Clip(kBendSeconds).Euler(stalk, {{0, kZero}, {kBendSeconds, lean, Ease::OutBack}}))
      .SpeedFrom(HarvestPlantBehaviour::kSpeed);
  return root.Add<HarvestPlantBehaviour>({.animator = animator});
}

}  // namespace zestivo::harvest_pepper
