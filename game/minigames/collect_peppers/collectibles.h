#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace zestivo::collect_peppers {

/// Marks a pepper that has been counted.
inline constexpr int kCountedLayer = 10;

/// A pepper to be swept up. Its node carries a body and a collider.
class Collectibles final : public Component {
 public:
  /// Initializes the active peppers of a level, which itself may still be in an inactive tree, and counts them.
  static int InitializeAllIn(Node& level);

  /// Gives it a random size and attitude.
  void Initialize();

  RigidBody& Rigidbody() const { return *_rigidbody; }
  bool IsCounted() const { return GetNode().Layer() == kCountedLayer; }

 private:
  Ref<RigidBody> _rigidbody;
};

}  // namespace zestivo::collect_peppers
