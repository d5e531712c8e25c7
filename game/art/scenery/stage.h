#pragma once

#include "engine/render/camera.h"
#include "game/art/model.h"

// What every scene starts from: a camera, a floor and a wall.
namespace zestivo::art {

struct Shot {
  Vec3 from;
  Vec3 at;
  float fieldOfView = 40;
};

Camera& AddCamera(Node& stage, const Shot& shot);

/// A flat, textured piece of a set. Make it wide enough for a 9:21 screen.
struct Panel {
  TexturePtr texture;
  Vec3 center;
  Vec2 size{40, 40};
  float tile = 2;  ///< The size of one repeat of the texture.
};

/// Faces up.
Node& AddFloor(Node& stage, const Panel& panel);
/// Faces -z.
Node& AddWall(Node& stage, const Panel& panel);

}  // namespace zestivo::art
