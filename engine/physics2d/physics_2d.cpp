/*
 * Hands the engine's calls to the flat world it owns, while the static gravity functions reach the
 * current world through `World::Get`; a suspended scene skips the step but not the interpolation.
 */
#include "engine/physics2d/physics_2d.h"

#include "engine/physics2d/detail/world.h"
#include "engine/scene/scene.h"

namespace zestivo {

Physics2D::Physics2D() : _world(std::make_unique<physics2d::World>()) {}

Physics2D::~Physics2D() = default;

Vec2 Physics2D::Gravity() {
  const b2Vec2 gravity = physics2d::World::Get().Solver().GetGravity();
  return {gravity.x, gravity.y};
}

void Physics2D::SetGravity(Vec2 gravity) { physics2d::World::Get().Solver().SetGravity({gravity.x, gravity.y}); }

void Physics2D::Step() {
  if (!Scene::IsSuspended()) _world->Step();
}

void Physics2D::Interpolate() { _world->Interpolate(); }

}  // namespace zestivo
