/*
 * Sets up a scene's camera, floor and wall as children of the stage, with floor and wall as one
 * kind of panel turned two ways.
 */
#include "game/art/scenery/stage.h"

#include "game/art/shapes/solids.h"

namespace zestivo::art {
namespace {

Node& AddPanel(Node& stage, const char* name, const Panel& panel, Vec3 euler) {
  // Panels share a unit sheet, stretched by the scale. A size of 40 with a tile of 2 repeats the
  // texture 20 times, so tile must not be 0.
  return AddTrim(stage, name, CachedMesh([] {
                   return Sheet({1, 1});
                 }),
                 {.position = panel.center, .euler = euler, .scale = {panel.size, 1}},
                 {.texture = panel.texture, .uvScale = panel.size / panel.tile, .gloss = 0});
}

}  // namespace

Camera& AddCamera(Node& stage, const Shot& shot) {
  Node& node = stage.AddChild("Camera", {.position = shot.from});
  // `at` must differ from `from`, or there is no direction to look in.
  node.SetLocalRotation(LookRotation(shot.at - shot.from));
  return node.Add<Camera>({.fieldOfView = shot.fieldOfView});
}

Node& AddFloor(Node& stage, const Panel& panel) { return AddPanel(stage, "Floor", panel, {90, 0, 0}); }

Node& AddWall(Node& stage, const Panel& panel) { return AddPanel(stage, "Wall", panel, kZero); }

}  // namespace zestivo::art
