/*
 * Turns signals from the button and the cells into gaze, mood and posture of one character.
 * OnStart stores the rest pose first, because both the lean and the return are worked out from it.
 */
#include "game/minigames/microscope_search/scientist.h"

#include "engine/animation/tween.h"

namespace zestivo::microscope_search {

using art::Mood;

void Scientist::OnStart() {
  art::Eater& eater = *_settings.eater;
  eater.Watch(_settings.patient);
  eater.SetMood(Mood::Sad);
  _rest = eater.GetNode().LocalPosition();
  _restEuler = eater.GetNode().LocalEuler();
  _settings.button->OnPressed.Connect(this, [this] {
    // Leans over to the eyepiece.
    Node& body = _settings.eater->GetNode();
    Tween::MoveLocal(body, _rest + Vec3(0.45f, -0.25f, 0.1f), 0.3f).Eased(Ease::OutBack);
    Tween::RotateLocal(body, _restEuler + Vec3(6, -24, 4), 0.3f).Eased(Ease::OutBack);
    _settings.eater->Watch(_settings.eyepiece);
    _settings.eater->SetMood(Mood::Eager);
  });
  for (const Ref<SickPepperCell>& cell : _settings.cells) cell->OnHealFinished.Connect(this, &Scientist::OnHealed);
}

void Scientist::OnHealed() {
  art::Eater& eater = *_settings.eater;
  // Counts signals, not cells, so it relies on a cell reporting once. With five cells the first
  // four calls give 1 to 4 and a short cheer; the fifth falls through to the finale.
  if (++_healed < _settings.cells.size()) {
    eater.React(Mood::Cheering, 0.6f);
    return;
  }
  eater.Watch(_settings.patient);
  eater.SetMood(Mood::Cheering);
  Tween::MoveLocal(eater.GetNode(), _rest, 0.4f).Eased(Ease::OutBack);
  Tween::RotateLocal(eater.GetNode(), _restEuler, 0.4f).Eased(Ease::OutBack);
}

}  // namespace zestivo::microscope_search
