#include "game/minigames/microscope_search/microscope_search_scenario_controller.h"

#include "game/minigames/microscope_search/microscope_search_minigame_manager.h"

namespace zestivo::microscope_search {

void MicroscopeSearchScenarioController::OnStart() {
  _redButton->OnPressed.Connect(this, [this] { MicroscopeViewScenario.StartScenario(); });
  for (const Ref<SickPepperCell>& cell : _sickPepperCells) {
    cell->OnHealFinished.Connect(this, &MicroscopeSearchScenarioController::IterateHealFinish);
  }
}

// Each cell heals once, so the count meets the list's size once; an empty list never ends the game.
void MicroscopeSearchScenarioController::IterateHealFinish() {
  if (++_healedCell != static_cast<int>(_sickPepperCells.size())) return;
  MicroscopeViewScenario.EndScenario();
  EatHealedPepperAnim();
}

void MicroscopeSearchScenarioController::EatHealedPepperAnim() {
  Tween::After(*this, kCheerDelay, [this] {
    _finishParticle->SetActive(true);
    _faceAnimation->SetEnabled(true);
    MicroscopeSearchMinigameManager::Instance->Finish();
  });
}

}  // namespace zestivo::microscope_search
