/*
 * Connects to the node's Animator once, on creation, and sorts its events into two signals by
 * whether the key is empty; without an Animator nothing is connected.
 */
#include "game/framework/utilities/anim_event_trigger_detector.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"

namespace zestivo {

void AnimEventTriggerDetector::OnCreate() {
  Animator* animator = GetNode().Find<Animator>();
  if (!animator) return;
  animator->EventReached.Connect(
      this, [this](const std::string& key) { key.empty() ? OnAnimEventNonParam() : OnAnimEvent(key); });
}

}  // namespace zestivo
