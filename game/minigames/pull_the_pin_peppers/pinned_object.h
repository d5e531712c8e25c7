#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"

namespace zestivo::pull_the_pin_peppers {

/// What the falling things of both sets of pins have in common. The node also has a mesh renderer, a rigid body and a
/// sphere collider.
class PinnedObject : public Component, public ContactListener {
 public:
  struct Looks {
    Material greyMaterial;
    Material greenMaterial;
  };

  PinnedObject(bool thisIsGrey, Looks looks) : ThisIsGrey(thisIsGrey), _looks(std::move(looks)) {}

  bool IsThisGrey() const { return ThisIsGrey; }

  /// Shrinks the collider to a point, which cannot jam.
  void ScaleDownCollider();
  void RemoveConstraints() { Freeze({.z = true}, kNoAxes); }
  void AddConstraints() { Freeze(kAllAxes, kAllAxes); }
  void Pause() { AddConstraints(); }
  void ChangeThisColorGreen();
  void ChangeThisColorGrey();

  bool ThisIsGrey;

 protected:
  /// Overrides must call the base.
  void OnCreate() override;

  Ref<MeshRenderer> _meshRenderer;
  Ref<RigidBody> _rigidbody;

 private:
  void Freeze(Axes position, Axes rotation);

  Looks _looks;
};

}  // namespace zestivo::pull_the_pin_peppers
