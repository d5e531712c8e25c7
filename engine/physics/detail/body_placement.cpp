#include "engine/physics/detail/body.h"

namespace zestivo::physics {

Vec3 Body::Position() const {
  const Vec3 position = GetNode().Position();
  return IsSimulated() && position == _shown.position ? _current.position : position;
}

void Body::ReadNode() {
  if (Options().kinematic) return;
  const Pose pose = NodePose();
  if (!IsSimulated() && IsSane(pose)) {
    _previous = _current = _displayed = pose;
    _shown = pose;
  }
  if (pose == _shown) return;
  if (!IsSane(pose)) return Show(_current);
  // Turning an interpolated body must not pull it back to where it is shown.
  if (pose.position != _shown.position) _current.position = pose.position;
  if (pose.rotation != _shown.rotation) _current.rotation = pose.rotation;
  _previous = _current;
  _displayed = _shown = pose;
  _teleported = _steered = true;
}

void Body::WriteNode() {
  if (!Options().kinematic && _displayed != _current) Show(_current);
}

void Body::Interpolate(float fraction) {
  if (!IsSimulated() || Options().kinematic) return;
  // A body that the game moves every frame is shown where it is, or each move would take back part of a step.
  if (std::exchange(_steered, false) || !Options().interpolate || _previous == _current) return WriteNode();
  Show({Lerp(_previous.position, _current.position, fraction), Slerp(_previous.rotation, _current.rotation, fraction)});
}

bool Body::HoldNode() {
  if (!IsSimulated() || Options().kinematic || NodePose() == _shown) return false;
  Show(_displayed);
  return true;
}

void Body::Show(const Pose& pose) {
  GetNode().SetPosition(pose.position);
  GetNode().SetRotation(pose.rotation);
  _displayed = pose;
  _shown = NodePose();
}

}  // namespace zestivo::physics
