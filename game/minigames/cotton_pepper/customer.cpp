/*
 * Turns the state of the pack and the candy into the eater's gaze and moods. The pack's finish
 * signal shifts the gaze to the candy, each update picks a mood, and cheering ends those updates
 * for good.
 */
#include "game/minigames/cotton_pepper/customer.h"

#include "game/art/effects/bursts.h"

namespace zestivo::cotton_pepper {

using art::Mood;

void Customer::OnStart() {
  _settings.eater->Watch(_settings.pack->GetNode());
  _settings.pack->OnScenarioFinish.Connect(this, [this] {
    _settings.eater->Watch(_settings.candy->GetNode());
    _settings.eater->React(Mood::Eager, 0.8f);
  });
}

void Customer::OnUpdate() {
  if (_cheering) return;
  art::Eater& eater = *_settings.eater;
  const bool pouring = _settings.pack->IsPouring();
  // Reacts once per pour, on the frame it begins.
  if (pouring && !_pouring) eater.React(Mood::OnFire, 0.45f);
  _pouring = pouring;
  const CottonCandySimulator& candy = *_settings.candy;
  // The pack decides until the candy's node is active in the scene.
  const bool busy = candy.GetNode().IsActiveInScene() ? candy.Processing : pouring;
  eater.SetMood(busy ? Mood::Eager : Mood::Idle);
}

void Customer::Cheer() {
  _cheering = true;
  _settings.eater->SetMood(Mood::Cheering);
  _settings.eater->React(Mood::Cheering, 1);
  art::BurstHearts(GetNode(), _settings.eater->Head().Position() + kUp * 1.2f, {.scale = 1.6f});
}

}  // namespace zestivo::cotton_pepper
