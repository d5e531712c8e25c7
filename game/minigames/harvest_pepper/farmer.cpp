/*
 * Turns crate signals and the win flag into the eater's reactions, gaze and mood.
 */
#include "game/minigames/harvest_pepper/farmer.h"

#include "game/art/effects/bursts.h"

namespace zestivo::harvest_pepper {

// The needed count is read when the signal comes, so this may run before the level has counted its
// peppers.
void Farmer::Watch(const HarvestLevelManager& level) {
  for (const HarvestCrate& crate : level.Crates()) {
    HarvestCrateBehaviour& behaviour = *crate.HarvestCrateBehaviour;
    Node& node = behaviour.GetNode();
    // Only the first time: later peppers of the same crate raise it again.
    behaviour.OnCrateFulled.Connect(this, [this, &behaviour, &node] {
      if (behaviour.TotalPeppersInCrate() == behaviour.PepperCountToCollect) CheerCrate(node);
    });
  }
}

void Farmer::CheerCrate(Node& crate) {
  _eater->React(art::Mood::Cheering, 1.6f);
  art::BurstSparkles(GetNode(), crate.Position() + Vec3(0, 1.6f, 0), {.scale = 1.6f});
  art::BurstConfetti(GetNode(), _eater->Head().Position() + Vec3(0, 1.5f, 0), {.scale = 1.4f});
}

// Gaze and mood are set anew on each late update, so Cheer only has to flip the flag.
void Farmer::OnLateUpdate() {
  _eater->Watch(_won ? nullptr : _vacuum);
  _eater->SetMood(_won ? art::Mood::Cheering : art::Mood::Idle);
}

}  // namespace zestivo::harvest_pepper
