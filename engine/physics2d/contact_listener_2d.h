#pragma once

#include "engine/core/math.h"

namespace zestivo {

class Collider2D;

/// Two solid flat colliders touching, as one of them sees it.
struct Contact2D {
  Collider2D& own;
  Collider2D& other;
  Vec2 point;
  Vec2 normal;  ///< Points away from the other collider.
};

/// Mix into a component to hear what its node's flat colliders touch; on a body's node, what any collider of the body
/// does.
///
/// Calls come after the physics step, to the enabled listeners of both sides, and may disable, move or destroy
/// anything. A collider that is disabled or destroyed, or whose body stops being simulated, leaves without an exit.
/// Something touches only where at least one side is a dynamic body.
class ContactListener2D {
 public:
  /// For a trigger and any other collider overlapping.
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

  virtual void OnCollisionEnter2D(const Contact2D&) {}
  virtual void OnCollisionExit2D(const Contact2D&) {}

 protected:
  ~ContactListener2D() = default;
};

}  // namespace zestivo
