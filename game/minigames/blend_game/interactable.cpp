/*
 * Passes presses and releases to the controller through its Instance, which must be set before the
 * first touch arrives.
 */
#include "game/minigames/blend_game/interactable.h"

#include "game/minigames/blend_game/blend_game_controller.h"

namespace zestivo::blend_game {

void Interactable::OnObjectSelected(const PointerEvent&) { BlendGameController::Instance->OnButtonDown(); }

void Interactable::OnObjectReleased(const PointerEvent&) { BlendGameController::Instance->OnButtonUp(); }

}  // namespace zestivo::blend_game
