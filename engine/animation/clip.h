#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animated_pose.h"
#include "engine/animation/keyframes.h"

namespace zestivo {

class MeshRenderer;

/// Keyframed motion for an `Animator`, with times in seconds and placements relative to each node's parent:
///
///     Clip(0.4f).Scale(panel, {{0, 0}, {0.4f, 1, Ease::OutBack}}).Event(0.4f, "OpeningFinished")
///
/// A property that the current clip leaves out returns to the value it had before the animator took hold of it. Only
/// `Float` and `Tint`, which cannot be read back, stay as they were last set.
class Clip {
 public:
  struct Switch {
    float time = 0;
    bool active = true;
  };

  /// Without tracks it is a rest pose, or a pause of that length.
  explicit Clip(float seconds = 0) : _length(seconds > 0 ? seconds : 0) {}

  Clip& Position(Node& node, Keyframes<Vec3> keys);
  /// Angles are interpolated as written, so 0 to 720 is two turns.
  Clip& Euler(Node& node, Keyframes<Vec3> keys);
  Clip& Scale(Node& node, Keyframes<Vec3> keys);
  Clip& Scale(Node& node, Curve evenScale);
  Clip& Active(Node& node, const std::vector<Switch>& switches);
  Clip& BlendWeight(MeshRenderer& renderer, std::string_view shape, Curve keys);
  Clip& Float(std::function<void(float)> set, Curve keys);
  Clip& Tint(std::function<void(Color)> set, Gradient keys);

  /// Raises the animator's `EventReached` whenever play passes that time, in either direction.
  Clip& Event(float time, std::string key);
  /// Like `Event`, but calls straight into the game.
  Clip& Call(float time, std::function<void()> call);
  Clip& Looping();

  float Length() const { return _length; }
  bool IsLooping() const { return _looping; }

 private:
  friend class Animator;

  struct Mark {
    float time = 0;
    std::string key;
    std::function<void()> call;
  };

  Clip& AddMark(Mark mark);

  float _length;
  bool _looping = false;
  std::vector<AnimatedPose::Track> _tracks;
  std::vector<std::function<void(float time)>> _setters;
  std::vector<Mark> _marks;  ///< In order of time.
};

}  // namespace zestivo
