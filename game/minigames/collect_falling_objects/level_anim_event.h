#pragma once

#include "engine/animation/animator.h"

namespace zestivo::collect_falling_objects {

/// Next to the level's animator: the clip's event of this name ends the level.
class LevelAnimEvent final : public Component {
 public:
  static constexpr const char* kFinishEvent = "AnimationFinishEvent";

  /// Tells the running game that the level's clip has ended.
  void AnimationFinishEvent();

 private:
  void OnCreate() override;
  void OnEvent(const std::string& key);
};

}  // namespace zestivo::collect_falling_objects
