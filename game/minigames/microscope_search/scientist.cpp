#include "game/minigames/microscope_search/scientist.h"

namespace zestivo::microscope_search {

using art::Mood;

void Scientist::OnStart() {
  art::Eater& eater = *_settings.eater;
  eater.Watch(_settings.patient);
  eater.SetMood(Mood::Sad);
  _settings.button->OnPressed.Connect(this, [this] {
    _settings.eater->Watch(_settings.eyepiece);
    _settings.eater->SetMood(Mood::Eager);
  });
  for (const Ref<SickPepperCell>& cell : _settings.cells) cell->OnHealFinished.Connect(this, &Scientist::OnHealed);
}

void Scientist::OnHealed() {
  art::Eater& eater = *_settings.eater;
  if (++_healed < _settings.cells.size()) {
    eater.React(Mood::Cheering, 0.6f);
    return;
  }
  eater.Watch(_settings.patient);
  eater.SetMood(Mood::Cheering);
}

}  // namespace zestivo::microscope_search
