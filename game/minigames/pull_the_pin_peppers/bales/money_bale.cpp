/*
 * Turns a bale's contacts into the events of the game. Touch spreads green to a grey bale, the end
 * of a contact can release a pinned one, and a trigger on the suitcase or shredder layer finishes
 * it. On arrival the receptacle is told first, then the listeners, and last the manager.
 */
#include "game/minigames/pull_the_pin_peppers/bales/money_bale.h"

#include "engine/physics/collider.h"
#include "game/framework/haptics/vibration_manager.h"
#include "game/minigames/pull_the_pin_peppers/bales/pin_mini_game_manager.h"
#include "game/minigames/pull_the_pin_peppers/bales/pin_shredder.h"
#include "game/minigames/pull_the_pin_peppers/bales/pin_suitcase.h"

namespace zestivo::pull_the_pin_peppers::bales {
namespace {

/// A bale on the same layer, if that is what the contact is with.
MoneyBale* NeighbourOf(const Node& own, const Contact& contact) {
  const Node& other = contact.other.GetNode();
  return other.Layer() == own.Layer() ? other.Find<MoneyBale>() : nullptr;
}

}  // namespace

void MoneyBale::OnCreate() {
  PinnedObject::OnCreate();
  ThisIsGrey ? ChangeThisColorGrey() : ChangeThisColorGreen();
}

void MoneyBale::Touch(const Contact& contact) {
  MoneyBale* neighbour = NeighbourOf(GetNode(), contact);
  // Equal colours change nothing. Past this line exactly one of the two is grey, and that one
  // turns, whichever of them reports the contact.
  if (!neighbour || ThisIsGrey == neighbour->ThisIsGrey) return;
  MoneyBale& grey = ThisIsGrey ? *this : *neighbour;
  grey.ChangeThisColorGreen();
  grey.TurnedGreen.Raise();
}

void MoneyBale::OnCollisionExit(const Contact& contact) {
  if (contact.other.GetNode().Layer() == _settings.pinLayer) return RemoveConstraints();
  const MoneyBale* neighbour = NeighbourOf(GetNode(), contact);
  // Release passes between greys only; parting from a green bale frees nothing.
  if (neighbour && ThisIsGrey && neighbour->ThisIsGrey) RemoveConstraints();
}

void MoneyBale::OnTriggerEnter(Collider& other) {
  if (!GetNode().IsActive()) return;  // Where two triggers meet, the first one took it.
  const Node& place = other.GetNode();
  if (place.Layer() == _settings.suitcaseLayer) {
    if (auto* suitcase = place.FindInParents<PinSuitcase>()) {
      if (!ThisIsGrey) suitcase->OnObjectDrop(_meshRenderer->Materials.at(0), true);
      // Raised before Arrive, so listeners still find the bale active and can copy its looks.
      Packed.Raise();
      // Any bale in the suitcase counts as correct, and grey only softens the haptic. In the
      // shredder, only a grey one counts.
      Arrive(true, ThisIsGrey ? HapticKind::LightImpact : HapticKind::Success);
    }
  }
  if (place.Layer() == _settings.shredderLayer) {
    if (auto* shredder = place.FindInParents<PinShredder>()) {
      shredder->OnObjectDrop(_meshRenderer->Materials.at(0));
      Shredded.Raise();
      Arrive(ThisIsGrey, ThisIsGrey ? HapticKind::LightImpact : HapticKind::Warning);
    }
  }
}

void MoneyBale::Arrive(bool correctPlace, HapticKind haptic) {
  // Deactivated before the manager hears of it, so the check in OnTriggerEnter already turns away
  // a second trigger.
  GetNode().SetActive(false);
  PinMiniGameManager::Instance->OnNewBaleDrops(correctPlace);
  VibrationManager::Vibrate(haptic);
}

}  // namespace zestivo::pull_the_pin_peppers::bales
