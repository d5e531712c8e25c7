/*
 * Turns the engine's virtual contact callbacks into signals, so that other objects can react
 * without deriving from ContactListener. Each override raises its matching signal within the
 * callback itself, and nothing is stored or filtered.
 */
#pragma once

#include "engine/core/signal.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace zestivo {

/// Relays its node's contacts as signals.
class CollisionDetector final : public Component, public ContactListener {
 public:
  // Trigger signals pass only the other collider, collision signals the whole contact. Both are
  // forwarded by reference and not kept alive here, so a handler should copy whatever it needs
  // later.
  Signal<Collider&> TriggerEntered;
  Signal<Collider&> TriggerStayed;
  Signal<Collider&> TriggerExited;
  Signal<const Contact&> CollisionEntered;
  Signal<const Contact&> CollisionStayed;
  Signal<const Contact&> CollisionExited;

 private:
  void OnTriggerEnter(Collider& other) override { TriggerEntered.Raise(other); }
  void OnTriggerStay(Collider& other) override { TriggerStayed.Raise(other); }
  void OnTriggerExit(Collider& other) override { TriggerExited.Raise(other); }
  void OnCollisionEnter(const Contact& contact) override { CollisionEntered.Raise(contact); }
  void OnCollisionStay(const Contact& contact) override { CollisionStayed.Raise(contact); }
  void OnCollisionExit(const Contact& contact) override { CollisionExited.Raise(contact); }
};

}  // namespace zestivo
