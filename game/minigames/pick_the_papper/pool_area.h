#pragma once

#include "engine/physics/contact_listener.h"
#include "game/minigames/pick_the_papper/conveyor_item.h"

namespace zestivo::pick_the_papper {

/// A trigger below the end of the line, which sends what falls off back to the start.
class PoolArea final : public Component, public ContactListener {
 public:
  struct Settings {
    Ref<Node> spawnPoint;
  };

  explicit PoolArea(Settings settings) : _spawnPoint(settings.spawnPoint) {}

 private:
  void OnTriggerEnter(Collider& other) override {
    if (ConveyorItem* item = ConveyorItem::Of(other)) item->GetNode().SetPosition(_spawnPoint->Position());
  }

  Ref<Node> _spawnPoint;
};

}  // namespace zestivo::pick_the_papper
