/*
 * Lets the eater react to the level. `Attend` connects it to the knife and the pepper, whose
 * signals set off short reactions with juice or seeds, while `OnUpdate` keeps the lasting mood.
 */
#include "game/minigames/collect_seeds/gardener.h"

#include "game/art/effects/bursts.h"
#include "game/minigames/collect_seeds/collect_seeds_pepper_behaviour.h"
#include "game/minigames/collect_seeds/levels.h"

namespace zestivo::collect_seeds {

using art::Mood;

void Gardener::Attend(CollectSeedsLevelManager& level) {
  _level = level;
  CollectSeedsKnifeController& knife = level.Knife();
  _eater->Watch(knife.GetNode());
  knife.Flicked.Connect(this, &Gardener::Flicked);
  // The knife's `Pepper` has to be set by now.
  knife.Pepper->Divided.Connect(this, &Gardener::Opened);
}

void Gardener::Cheer() {
  _cheering = true;
  _eater->React(Mood::Cheering, 2);
}

void Gardener::OnUpdate() {
  if (!_level) return;
  const bool cutting = _level->Knife().IsCutStage() && _level->Knife().KnifeAnimator().GetFloat("Speed") > 0;
  // Cheering wins over all else and stays on; otherwise a moving cut or an active scraping knife
  // makes the eater eager.
  _eater->SetMood(_cheering ? Mood::Cheering : cutting || _level->Knife().IsKnifeActive() ? Mood::Eager : Mood::Idle);
}

void Gardener::Opened() {
  // Adds the offset unrotated, which fits because the level has turned back before the pepper
  // finishes opening.
  const Vec3 face = _level->GetNode().Position() + kPepper;
  art::SplashJuice(GetNode(), face - Vec3(0, 0, 0.3f), art::kFlesh, {.scale = 0.6f, .direction = {0, 0.4f, -1}});
  _eater->React(Mood::Eager, 1);
}

void Gardener::Flicked(Node& seed) {
  art::ScatterSeeds(GetNode(), seed.Position(), {.scale = 0.45f, .direction = {0, 0.3f, -1}});
  _eater->React(Mood::Cheering, 0.35f);
}

}  // namespace zestivo::collect_seeds
