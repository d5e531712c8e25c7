/*
 * Keeps kicked halves that touch the belt moving towards -z and damps their tumbling with each
 * contact callback.
 */
#include "game/minigames/slice_the_pepper/conveyor.h"

#include "engine/physics/rigid_body.h"
#include "game/minigames/shared/cut_plane_slicer.h"

namespace zestivo::slice_the_pepper {

void Conveyor::OnCollisionStay(const Contact& contact) {
  if (contact.other.GetNode().Tag() != kKickedHullTag) return;
  RigidBody& body = *contact.other.Body();
  const Vec3 velocity = body.Velocity();
  // `min` sets a least pace: with a belt speed of 2, a z velocity of -1 becomes -2.3, while -3
  // stays.
  body.SetVelocity({velocity.x, velocity.y, std::min(velocity.z, -1.15f * _beltSpeed)});
  body.SetAngularVelocity(body.AngularVelocity() * 0.85f);
}

}  // namespace zestivo::slice_the_pepper
