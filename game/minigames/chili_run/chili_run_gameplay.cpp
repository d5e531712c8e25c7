/*
 * Puts the chosen track under this node, then readies the runner.
 */
#include "game/minigames/chili_run/chili_run_gameplay.h"

#include <stdexcept>

namespace zestivo::chili_run {

void ChiliRunGameplay::InitializeGamePlay(int levelIndex) {
  // Also guards the modulo below against zero.
  if (_levelArrangements.empty()) throw std::logic_error("the run has no track to play");
  const int count = static_cast<int>(_levelArrangements.size());
  // With 3 arrangements, index 4 picks number 1.
  _currentArrangement = _levelArrangements[levelIndex % count].Instantiate(GetNode());
  _currentArrangement->SetActive(true);
  _player->InitializePlayer(*this);
}

}  // namespace zestivo::chili_run
