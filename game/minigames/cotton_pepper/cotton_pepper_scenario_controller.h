#pragma once

#include "game/minigames/cotton_pepper/pepper_candy.h"
#include "game/minigames/cotton_pepper/pepper_pack.h"
#include "game/minigames/shared/drag_tool/cotton_pepper_controller.h"

namespace zestivo::cotton_pepper {

/// Leads from the pack to the candy, and from the candy to the end.
class CottonPepperScenarioController final : public Component {
 public:
  struct CottonPepperScenario {
    Ref<zestivo::CottonPepperController> CottonPepperController;  ///< The candy stick, on a node that starts inactive.

    void StartScenario() const { CottonPepperController->GetNode().SetActive(true); }
    void Dispose() const { CottonPepperController->Dispose(); }
  };
  struct PepperPackScenario {
    Ref<CottonPepperController> PepperPackController;

    void Dispose() const { PepperPackController->Dispose(); }
  };

  struct Settings {
    Ref<cotton_pepper::PepperPack> pepperPack;
    Ref<cotton_pepper::PepperCandy> pepperCandy;  ///< Under the stick, so that it wakes with the second phase.
    CottonPepperScenario cottonPepperScenario;
    PepperPackScenario pepperPackScenario;
    Ref<Node> sittingMan;
    Ref<Node> finishParticle;
  };

  static constexpr float kRisenHeight = 1;

  explicit CottonPepperScenarioController(const Settings& settings)
      : PepperPack(settings.pepperPack),
        PepperCandy(settings.pepperCandy),
        _cottonPepperScenario(settings.cottonPepperScenario),
        _pepperPackScenario(settings.pepperPackScenario),
        _sittingMan(settings.sittingMan),
        _finishParticle(settings.finishParticle) {}

  void PepperPackScenarioFinished();
  void PepperCandyScenarioFinished();

  Ref<cotton_pepper::PepperPack> PepperPack;
  Ref<cotton_pepper::PepperCandy> PepperCandy;

 private:
  void OnStart() override;

  CottonPepperScenario _cottonPepperScenario;
  PepperPackScenario _pepperPackScenario;
  Ref<Node> _sittingMan;
  Ref<Node> _finishParticle;
};

}  // namespace zestivo::cotton_pepper
