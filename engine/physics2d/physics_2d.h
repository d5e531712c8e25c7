#pragma once

#include <memory>

#include "engine/core/current.h"
#include "engine/core/math.h"

namespace zestivo {

namespace physics2d {
class World;
}

/// The flat simulation, in the plane of the world's x and y. It steps with the 3D one, at the same fixed step and time
/// scale, and the layers that `IgnoredLayers` keeps apart stay apart here too.
class Physics2D : public Current<Physics2D> {
 public:
  Physics2D();
  ~Physics2D();

  static Vec2 Gravity();
  static void SetGravity(Vec2 gravity);

  // The engine calls these, in the order of `Engine::RunFrame`.

  /// Simulates one fixed step and delivers its contacts.
  void Step();
  /// Once a frame, after the steps.
  void Interpolate();

 private:
  std::unique_ptr<physics2d::World> _world;
};

}  // namespace zestivo
