/*
 * Turns the rails and pins of a layout into geometry and colliders. Rails are lines of points,
 * which become walls and then capsules; a pin becomes a node that slides as a whole, with a solid
 * shaft and larger triggers for the finger.
 */
#include "game/minigames/pull_the_pin_peppers/chute.h"

#include "engine/physics/colliders.h"

namespace zestivo::pull_the_pin_peppers {

Vec2 SpoutOf(const Rail& hull, const Rail& saddle, bool left) {
  // The hull runs from left to right and the saddle back from right to left, so a spout lies
  // halfway between an end of one and the opposite end of the other.
  return (left ? hull.front() + saddle.back() : hull.back() + saddle.front()) / 2.0f;
}

std::vector<Rail> RailsOf(const Rail& hull, const Rail& saddle, const std::vector<Rail>& dividers) {
  std::vector<Rail> rails = dividers;
  rails.insert(rails.end(), {hull, saddle});
  return rails;
}

std::vector<Wall> WallsOf(const std::vector<Rail>& rails) {
  std::vector<Wall> walls;
  for (const Rail& rail : rails) {
    // A rail of four points gives three walls; one with fewer than two gives none.
    for (size_t i = 1; i < rail.size(); ++i) walls.push_back({rail[i - 1], rail[i]});
  }
  return walls;
}

void AddWallColliders(Node& parent, const std::vector<Rail>& rails, float radius) {
  for (const Wall& wall : WallsOf(rails)) {
    parent.AddChild("Wall", {.position = wall.Middle(), .euler = wall.Euler()})
        .Add<CapsuleCollider>(
            {.radius = radius, .height = wall.Length() + 2 * radius, .axis = Axis::X, .surface = {.friction = 0.08f}});
  }
}

Node& AddThroat(Node& parent, float x, float lipHeight) {
  Node& throat = parent.AddChild("Throat", {.position = {x, lipHeight, 0}});
  throat.Add<BoxCollider>({.size = {1.3f, 0.6f, 1}, .trigger = true});
  return throat;
}

PinRig AddPinRig(Node& level, const PinPlace& place, float neck, float shaftRadius, const NodeSettings& slider) {
  // Entry and tip must differ, or there is no direction to normalize.
  const Vec3 inwards(Normalized(place.tip - place.entry), 0);
  const float reach = glm::distance(place.entry, place.tip);
  NodeSettings placement = slider;
  // The node's origin is the knob, outside the entry by the neck, and its x axis points inwards.
  // For an entry at (4, 5), a tip at (1, 5) and a neck of 1 it sits at (5, 5), turned by 180
  // degrees, and the shaft's middle, 2.5 along, comes to x = 2.5.
  placement.position = Vec3(place.entry, 0) - inwards * neck;
  placement.euler = {0, 0, Degrees(std::atan2(inwards.y, inwards.x))};
  Node& moving = level.AddChild("Pin", placement);

  Node& handle = moving.AddChild("Handle");
  const Vec3 middle = kRight * (neck + reach / 2);
  handle.Add<CapsuleCollider>({.radius = shaftRadius,
                               .height = reach + shaftRadius,
                               .axis = Axis::X,
                               .center = middle,
                               .surface = {.friction = 0.08f}});
  // What a finger can hit is far larger than what it sees.
  handle.Add<SphereCollider>({.radius = 0.9f, .trigger = true});
  handle.Add<BoxCollider>({.size = {reach, 0.9f, 0.4f}, .center = middle, .trigger = true});
  // Pulled out by the reach and one shaft radius more, so that the shaft's rounded end also clears
  // the entry.
  return {handle, moving.Position() - inwards * (reach + shaftRadius), neck + reach};
}

}  // namespace zestivo::pull_the_pin_peppers
