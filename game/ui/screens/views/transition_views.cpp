/*
 * Adds two inactive full-screen transitions, a confetti shower and a fade, each with a component
 * that carries its `TransitionParticleTypes` value and the widget it works on.
 */
#include "game/art/widgets/widgets.h"
#include "game/ui/framework/transitions.h"
#include "game/ui/screens/views/views.h"

namespace zestivo {

void AddTransitions(Node& parent) {
  Node& confetti = AddScreen(parent, "ConfettiTransition");
  confetti.Add<MinigameTransitionParticleUI>(TransitionParticleTypes::HeavenParticles,
                                             art::AddConfettiShower(confetti));

  Node& fade = AddScreen(parent, "FadeTransition");
  fade.Add<AlphaTweenTransitionUI>(TransitionParticleTypes::AlphaTransition, art::AddDimmer(fade, 0));
}

}  // namespace zestivo
