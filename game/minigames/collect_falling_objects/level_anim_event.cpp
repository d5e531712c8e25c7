/*
 * Turns the finish event of the level's clip into a call on the running controller, and ignores
 * events with other names.
 */
#include "game/minigames/collect_falling_objects/level_anim_event.h"

#include "game/minigames/collect_falling_objects/collect_falling_objects_controller.h"

namespace zestivo::collect_falling_objects {

void LevelAnimEvent::OnCreate() { GetNode().Get<Animator>().EventReached.Connect(this, &LevelAnimEvent::OnEvent); }

void LevelAnimEvent::OnEvent(const std::string& key) {
  if (key == kFinishEvent) AnimationFinishEvent();
}

void LevelAnimEvent::AnimationFinishEvent() {
  // Without a running controller the event is dropped.
  if (CollectFallingObjectsController::Instance) CollectFallingObjectsController::Instance->Finish();
}

}  // namespace zestivo::collect_falling_objects
