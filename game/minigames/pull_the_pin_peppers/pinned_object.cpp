/*
 * The colour methods change an object's material, its flag and its frozen axes together: grey is
 * held still, green turns freely and moves in x and y.
 */
#include "game/minigames/pull_the_pin_peppers/pinned_object.h"

#include "engine/physics/colliders.h"

namespace zestivo::pull_the_pin_peppers {

// Leaves the look and the frozen axes as the node was built, whatever the flag says; the colour
// methods need the two parts found here.
void PinnedObject::OnCreate() {
  _meshRenderer = GetNode().Get<MeshRenderer>();
  _rigidbody = GetNode().Get<RigidBody>();
  _rigidbody->Options.sleepThreshold = std::numeric_limits<float>::max();
  _rigidbody->Options.solverIterations = 20;
  _rigidbody->Options.solverVelocityIterations = 5;
}

void PinnedObject::ScaleDownCollider() { GetNode().Get<SphereCollider>().SetRadius(0); }

void PinnedObject::ChangeThisColorGreen() {
  _meshRenderer->Materials = {_looks.greenMaterial};
  ThisIsGrey = false;
  RemoveConstraints();
}

void PinnedObject::ChangeThisColorGrey() {
  _meshRenderer->Materials = {_looks.greyMaterial};
  ThisIsGrey = true;
  AddConstraints();
}

void PinnedObject::Freeze(Axes position, Axes rotation) {
  _rigidbody->Options.frozenPosition = position;
  _rigidbody->Options.frozenRotation = rotation;
}

}  // namespace zestivo::pull_the_pin_peppers
