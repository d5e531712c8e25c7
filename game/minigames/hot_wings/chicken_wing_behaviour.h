#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace zestivo::hot_wings {

/// A wing that can be made to hop. Its node has a rigid body.
class ChickenWingBehaviour final : public Component {
 public:
  explicit ChickenWingBehaviour(float force) : _force(force) {}

  void AddForceToUpper() { _rigidbody->AddForce(kUp * _force); }

 private:
  void OnStart() override { _rigidbody = GetNode().Get<RigidBody>(); }

  Ref<RigidBody> _rigidbody;
  float _force;
};

}  // namespace zestivo::hot_wings
