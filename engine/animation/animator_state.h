#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip.h"

namespace zestivo {

/// A clip and the ways out of it, which are tried in the order they were added. `fade` is a cross-fade in seconds.
class AnimatorState {
 public:
  AnimatorState(std::string name, Clip clip) : _name(std::move(name)), _clip(std::move(clip)) {}

  AnimatorState& OnTrigger(std::string trigger, std::string next, float fade = 0) {
    return Add({Condition::Trigger, std::move(trigger), std::move(next), fade});
  }
  AnimatorState& OnBool(std::string flag, bool value, std::string next, float fade = 0) {
    return Add({value ? Condition::True : Condition::False, std::move(flag), std::move(next), fade});
  }
  /// At the end of the clip, or of one loop of it.
  AnimatorState& Then(std::string next, float fade = 0) {
    return Add({Condition::None, {}, std::move(next), fade}).AtEnd();
  }
  /// Makes the way out that was added last wait for the end of the clip.
  AnimatorState& AtEnd() {
    _exits.at(_exits.size() - 1).atEnd = true;
    return *this;
  }

  AnimatorState& Speed(float speed) {
    _speed = speed;
    return *this;
  }
  /// Multiplies the speed by a float parameter: zero holds the clip, a negative value plays it back.
  AnimatorState& SpeedFrom(std::string parameter) {
    _speedParameter = std::move(parameter);
    return *this;
  }

 private:
  friend class Animator;

  enum class Condition { None, Trigger, True, False };

  struct Exit {
    Condition condition;
    std::string parameter;
    std::string next;
    float fade = 0;
    bool atEnd = false;
  };

  AnimatorState& Add(Exit exit) {
    _exits.push_back(std::move(exit));
    return *this;
  }

  std::string _name;
  Clip _clip;
  std::vector<Exit> _exits;
  float _speed = 1;
  std::string _speedParameter;
};

}  // namespace zestivo
