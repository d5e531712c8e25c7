#pragma once

#include "engine/core/signal.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/node.h"

namespace zestivo::throw_halo {

/// The flying pepper. The first collider that it meets decides the throw.
class ThrowedHaloBehaviour final : public Component, public ContactListener {
 public:
  bool IsTriggered = false;

  Signal<> Eaten;
  /// With what it hit instead.
  Signal<Node&> Missed;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace zestivo::throw_halo
