#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/node.h"

namespace zestivo::harvest_pepper {

/// The ground's trigger: a pepper that falls on it before it was counted shrinks away and counts for its crate.
class HarvestPepperGround final : public Component, public ContactListener {
 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace zestivo::harvest_pepper
