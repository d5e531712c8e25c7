/*
 * Starts the healing, the plunger's slide and the flame when the needle enters a cell that is not
 * healed yet, and stops them when it leaves.
 */
#include "game/minigames/microscope_search/injector_behaviour.h"

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "game/minigames/microscope_search/sick_pepper_cell.h"

namespace zestivo::microscope_search {

void InjectorBehaviour::OnTriggerEnter(Collider& other) {
  auto* cell = other.GetNode().Find<SickPepperCell>();
  if (!cell || cell->HealFinished) return;
  cell->StartHeal();
  Tween::MoveLocalZ(*_injectHead, kPressedIn, SickPepperCell::kHealSeconds);
  EmitFireParticle(kFireRate);
}

void InjectorBehaviour::OnTriggerExit(Collider& other) {
  auto* cell = other.GetNode().Find<SickPepperCell>();
  if (!cell) return;
  cell->StopHeal();
  // The press may still be running, and would otherwise push against the slide back out.
  Tween::CancelAll(*_injectHead);
  Tween::MoveLocalZ(*_injectHead, kPulledOut, 0.1f);
  EmitFireParticle(0);
}

}  // namespace zestivo::microscope_search
