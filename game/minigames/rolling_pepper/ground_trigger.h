#pragma once

#include "engine/core/signal.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace zestivo::rolling_pepper {

/// The volume below the platform: an item that falls off into it is gone.
class GroundTrigger final : public Component, public ContactListener {
 public:
  /// Where an item vanished, just before it does.
  Signal<Vec3> Landed;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace zestivo::rolling_pepper
