#include "game/minigames/pull_the_pin_peppers/chute.h"

#include "engine/physics/colliders.h"

namespace zestivo::pull_the_pin_peppers {

Vec2 SpoutOf(const Rail& hull, const Rail& saddle, bool left) {
  return (left ? hull.front() + saddle.back() : hull.back() + saddle.front()) / 2.0f;
}

std::vector<Wall> WallsOf(const std::vector<Rail>& rails) {
  std::vector<Wall> walls;
  for (const Rail& rail : rails) {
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

}  // namespace zestivo::pull_the_pin_peppers
