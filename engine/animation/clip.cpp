/*
 * Builds a clip from chained calls. Readable properties become tracks, which turn a time into a
 * `Vec4` for the pose to blend; values that can only be written become setters, which the animator
 * calls directly. The lambdas hold copies of their keys, so the caller's keys may go away. Events
 * and calls become marks sorted by time, the order in which playback walks them.
 */
#include "engine/animation/clip.h"

#include "engine/render/mesh_renderer.h"

namespace zestivo {

Clip& Clip::Position(Node& node, Keyframes<Vec3> keys) {
  _tracks.push_back({{node, AnimatedPose::Property::Position}, [keys](float time) { return Vec4(keys.At(time), 0); }});
  return *this;
}

// Interpolates the angles before making the quaternion. Halfway from 0 to 720 is 360, a full turn
// that blending two quaternions would lose.
Clip& Clip::Euler(Node& node, Keyframes<Vec3> keys) {
  _tracks.push_back({{node, AnimatedPose::Property::Rotation},
                     [keys](float time) { return AnimatedPose::Pack(FromEuler(keys.At(time))); }});
  return *this;
}

Clip& Clip::Scale(Node& node, Keyframes<Vec3> keys) {
  _tracks.push_back({{node, AnimatedPose::Property::Scale}, [keys](float time) { return Vec4(keys.At(time), 0); }});
  return *this;
}

Clip& Clip::Scale(Node& node, Curve evenScale) {
  _tracks.push_back(
      {{node, AnimatedPose::Property::Scale}, [evenScale](float time) { return Vec4(evenScale.At(time)); }});
  return *this;
}

Clip& Clip::Active(Node& node, const std::vector<Switch>& switches) {
  // The empty list matters: a default `Curve` has a key of 0 at time 0, which would hide the node
  // before a first switch at 0.2 that turns it on.
  Curve keys(std::initializer_list<Keyframe<float>>{});
  for (const Switch& change : switches) keys.Add({change.time, change.active ? 1.0f : 0.0f, Ease::Step});
  _tracks.push_back({{node, AnimatedPose::Property::Active}, [keys](float time) { return Vec4(keys.At(time)); }});
  return *this;
}

// The shape's index is looked up once, while the clip is built.
Clip& Clip::BlendWeight(MeshRenderer& renderer, std::string_view shape, Curve keys) {
  _tracks.push_back({{renderer, AnimatedPose::Property::BlendWeight, renderer.BlendShapeIndex(shape)},
                     [keys](float time) { return Vec4(keys.At(time)); }});
  return *this;
}

Clip& Clip::Float(std::function<void(float)> set, Curve keys) {
  _setters.push_back([set, keys](float time) { set(keys.At(time)); });
  return *this;
}

Clip& Clip::Tint(std::function<void(Color)> set, Gradient keys) {
  _setters.push_back([set, keys](float time) { set(keys.At(time)); });
  return *this;
}

Clip& Clip::Event(float time, std::string key) { return AddMark({time, std::move(key), {}}); }

Clip& Clip::Call(float time, std::function<void()> call) { return AddMark({time, {}, std::move(call)}); }

Clip& Clip::Looping() {
  _looping = true;
  return *this;
}

Clip& Clip::AddMark(Mark mark) {
  // In a clip of 0.4 s, a mark at 0.5 moves to 0.4, as play would not reach it otherwise.
  mark.time = std::clamp(mark.time, 0.0f, _length);
  // `upper_bound` puts a mark after those of equal time, so they are raised forwards in the order
  // they were added.
  _marks.insert(std::ranges::upper_bound(_marks, mark.time, {}, &Mark::time), std::move(mark));
  return *this;
}

}  // namespace zestivo
