#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "game/minigames/microscope_search/microscope_view_scenario.h"
#include "game/minigames/microscope_search/red_button.h"
#include "game/minigames/microscope_search/sick_pepper_cell.h"

namespace zestivo::microscope_search {

/// The run of the game: the button opens the view, and when every cell is healed the view closes, the pepper cheers up
/// and the game is won.
class MicroscopeSearchScenarioController final : public Component {
 public:
  static constexpr float kCheerDelay = 1;

  struct Settings {
    Ref<RedButton> redButton;
    Ref<Node> finishParticle;
    Ref<Animator> faceAnimation;
    std::vector<Ref<SickPepperCell>> sickPepperCells;
    MicroscopeViewScenario view;
  };

  explicit MicroscopeSearchScenarioController(Settings settings)
      : MicroscopeViewScenario(settings.view),
        _redButton(settings.redButton),
        _finishParticle(settings.finishParticle),
        _faceAnimation(settings.faceAnimation),
        _sickPepperCells(std::move(settings.sickPepperCells)) {}

  void IterateHealFinish();
  void EatHealedPepperAnim();

  zestivo::microscope_search::MicroscopeViewScenario MicroscopeViewScenario;

 private:
  void OnStart() override;

  Ref<RedButton> _redButton;
  Ref<Node> _finishParticle;
  Ref<Animator> _faceAnimation;
  std::vector<Ref<SickPepperCell>> _sickPepperCells;
  int _healedCell = 0;
};

}  // namespace zestivo::microscope_search
