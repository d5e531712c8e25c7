/*
 * Decides when a resting bale is let go and what happens when it reaches a receptacle. Both ways
 * out follow the same steps: the receptacle gets the bale's material, the node is deactivated, the
 * signal is raised, and only then does the manager count the drop.
 */
#include "game/minigames/pull_the_pin_peppers/money_bale.h"

#include "engine/physics/collider.h"
#include "game/framework/haptics/vibration_manager.h"
#include "game/minigames/pull_the_pin_peppers/pin.h"
#include "game/minigames/pull_the_pin_peppers/pin_mini_game_manager.h"
#include "game/minigames/pull_the_pin_peppers/pin_shredder.h"
#include "game/minigames/pull_the_pin_peppers/pin_suitcase.h"

namespace zestivo::pull_the_pin_peppers {

// A pin that slides away frees the bale it touched. Between grey bales the end of a contact does
// the same, so the release can pass on from one to the next.
void MoneyBale::OnCollisionExit(const Contact& contact) {
  const Node& other = contact.other.GetNode();
  const auto* neighbour = other.Find<MoneyBale>();
  if (other.Find<Pin>() || (ThisIsGrey && neighbour && neighbour->ThisIsGrey)) RemoveConstraints();
}

void MoneyBale::OnTriggerEnter(Collider& other) {
  // The triggers sit on child nodes, with the receptacle's component on their parent, so any
  // trigger that a bale can enter needs a parent.
  const Node& receptacle = *other.GetNode().Parent();
  if (auto* bin = receptacle.Find<PinSuitcase>()) DropInto(*bin);
  if (auto* mouth = receptacle.Find<PinShredder>()) DropInto(*mouth);
}

void MoneyBale::DropInto(PinSuitcase& bin) {
  bin.OnObjectDrop(_meshRenderer->Materials.at(0), true, IsPepper());
  GetNode().SetActive(false);
  Binned.Raise();
  // The first argument is false only for junk that is eaten; in the bin it is true for peppers as
  // well, and the second argument tells them apart.
  PinMiniGameManager::Instance->OnNewBaleDrops(true, IsPepper());
  VibrationManager::Vibrate(IsPepper() ? HapticKind::Warning : HapticKind::LightImpact);
}

void MoneyBale::DropInto(PinShredder& mouth) {
  mouth.OnObjectDrop(_meshRenderer->Materials.at(0), IsPepper());
  GetNode().SetActive(false);
  Eaten.Raise();
  PinMiniGameManager::Instance->OnNewBaleDrops(IsPepper(), IsPepper());
  VibrationManager::Vibrate(IsPepper() ? HapticKind::LightImpact : HapticKind::Warning);
}

}  // namespace zestivo::pull_the_pin_peppers
