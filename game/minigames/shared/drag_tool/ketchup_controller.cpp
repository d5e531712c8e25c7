/*
 * Ties the flow of particles to the finger and leans the bottle by its offset from the centre.
 */
#include "game/minigames/shared/drag_tool/ketchup_controller.h"

#include "engine/animation/tween.h"

namespace zestivo {

void KetchupController::OnStart() {
  DragTool::OnStart();
  // `Tilt` writes all three angles, so the starting roll is kept here to be written back.
  _roll = Parent->Euler().z;
}

void KetchupController::OnObjectSelected() {
  EmitVelocityBy(500);
  DragTool::OnObjectSelected();
}

void KetchupController::OnObjectRelease() {
  EmitVelocityBy(0);
  DragTool::OnObjectRelease();
}

void KetchupController::Tilt(Vec2 offCenter) {
  // An x of -0.5 gives -5, while 0.5 gives 7.5.
  Parent->SetEuler({offCenter.y * -15, offCenter.x * (offCenter.x < 0 ? 10 : 15), _roll});
}

void KetchupController::Dispose() {
  DragTool::Dispose();
  Tween::Scale(*Parent, 0, 0.5f).Eased(Ease::InBack);
  EmitVelocityBy(0);
}

}  // namespace zestivo
