#pragma once

#include "engine/core/math.h"

namespace zestivo {

class Collider;

/// Two solid colliders touching, as one of them sees it.
struct Contact {
  Collider& own;
  Collider& other;
  Vec3 point;
  Vec3 normal;    ///< Points away from the other collider.
  float impulse;  ///< How hard they pressed on each other in this step.
};

/// Mix into a component to hear what its node's colliders touch; on a body's node, what any collider of the body does.
///
/// Calls come after the physics step, to the enabled listeners of both sides, and may disable, move, re-parent or
/// destroy anything. Stay follows in every step after enter. A collider that is disabled or destroyed leaves without an
/// exit, and enters anew when it is enabled again.
class ContactListener {
 public:
  /// For any two overlapping colliders of which at least one is a trigger, with or without bodies.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  /// For two solid colliders of which at least one belongs to a dynamic body.
  virtual void OnCollisionEnter(const Contact&) {}
  virtual void OnCollisionStay(const Contact&) {}
  virtual void OnCollisionExit(const Contact&) {}

  /// Changes whenever a listener is made, so that lists of them can be kept.
  static uint64_t Revision() { return _revision; }

 protected:
  ContactListener() { ++_revision; }
  ~ContactListener() = default;

 private:
  static inline uint64_t _revision = 1;
};

}  // namespace zestivo
