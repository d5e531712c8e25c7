/*
 * Carries a sucked pepper through two chained tweens, about half a second in all, and releases it
 * at its crate's drop point.
 */
#include "game/minigames/harvest_pepper/harvest_pepper_behaviour.h"

#include "engine/animation/tween.h"
#include "game/minigames/harvest_pepper/harvest_crate_behaviour.h"

namespace zestivo::harvest_pepper {

void HarvestPepperBehaviour::Initialize(Node& fallPoint, HarvestCrateBehaviour& crate) {
  _fallPoint = fallPoint;
  _parentCrate = crate;
}

void HarvestPepperBehaviour::VacuumPepper(Node& target1, Node& target2) {
  Node& pepper = GetNode();
  // The pepper leaves its parent before its scale is read, as a local scale depends on the parent.
  // It needs a grandparent to move to.
  pepper.SetParent(*pepper.Parent()->Parent());
  _initScale = pepper.LocalScale();
  _rigidbody->Options.kinematic = false;

  Tween::Scale(pepper, _initScale * 0.5f, kShrinkSeconds);
  Tween::Move(pepper, target1.Position(), kToNozzleSeconds).OnComplete([this, &pepper, &target2] {
    pepper.SetLocalScale(_initScale);
    // The second target is read only now, so the pepper heads for where the hose's end is after
    // the first leg.
    Tween::Move(pepper, target2.Position(), kThroughHoseSeconds).OnComplete([this, &pepper] {
      pepper.SetPosition(_fallPoint->Position());
      // What it gathered in the hose would throw it past the crate.
      _rigidbody->SetVelocity(kZero);
      _parentCrate->PlayPipeAnim();
    });
  });
}

}  // namespace zestivo::harvest_pepper
