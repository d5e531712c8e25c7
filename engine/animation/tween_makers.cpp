/*
 * Makes the tweens that move, scale or turn a node, or feed a setter with values between two ends.
 * A maker gives Start an outer closure that runs once, when the delay is over and the start
 * callbacks have run. For a node, that closure reads the current state as the starting point and
 * returns an inner closure, which the runner then calls with an eased share t. Repeats and
 * ping-pong returns reuse the inner closure, so they keep the first starting point.
 */
#include "engine/animation/tween.h"

// A tween never outlives its node, so the closures here hold it by reference.
namespace zestivo {
namespace {

/// Follows the shorter arc, and goes on along it when an easing overshoots.
Quat Turned(Quat from, Quat to, float t) {
  // Ends on the exact target, free of the rounding that the angle arithmetic below would leave.
  if (t == 1) return to;
  Quat turn = glm::inverse(from) * to;
  // A quaternion and its negative are the same rotation. The one with w of at least 0 turns by 180
  // degrees or less, so a turn of 270 degrees becomes one of 90 the other way.
  if (turn.w < 0) turn = -turn;
  const Vec3 axis(turn.x, turn.y, turn.z);
  // The vector part is the axis times the sine of half the angle, hence the doubled arctangent
  // below. For a 90-degree turn, t = 1.1 gives 99 degrees.
  const float sine = glm::length(axis);
  // With almost no turn there is no axis to divide out, and the division would give NaN.
  return sine < 1e-6f ? from : from * glm::angleAxis(2 * std::atan2(sine, turn.w) * t, axis / sine);
}

}  // namespace

// Shared by the makers that change a vector property; get and set must name the same property, as
// each step reads it back before writing it. Any nonzero component of axes selects that axis,
// whatever its sign or size.
Tween Tween::Axes(Node& node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), Vec3 to, Vec3 axes, float seconds) {
  return Start(node, seconds, [=, &node] {
    // Components outside the mask are read afresh at each step and written back as they are. A
    // MoveX and a MoveY can therefore run on one node together, and neither undoes the other.
    return [=, &node, from = (node.*get)()](float t) {
      (node.*set)(glm::mix((node.*get)(), Mix(from, to, t), glm::bvec3(axes)));
    };
  });
}

Tween Tween::Move(Node& node, Vec3 to, float seconds) {
  return Axes(node, &Node::Position, &Node::SetPosition, to, kOne, seconds);
}
// Vec3(to) puts the number in all three components, and the mask lets only x through. The other
// single-axis makers work the same way.
Tween Tween::MoveX(Node& node, float to, float seconds) {
  return Axes(node, &Node::Position, &Node::SetPosition, Vec3(to), kRight, seconds);
}
Tween Tween::MoveY(Node& node, float to, float seconds) {
  return Axes(node, &Node::Position, &Node::SetPosition, Vec3(to), kUp, seconds);
}
Tween Tween::MoveZ(Node& node, float to, float seconds) {
  return Axes(node, &Node::Position, &Node::SetPosition, Vec3(to), kForward, seconds);
}

Tween Tween::MoveLocal(Node& node, Vec3 to, float seconds) {
  return Axes(node, &Node::LocalPosition, &Node::SetLocalPosition, to, kOne, seconds);
}
Tween Tween::MoveLocalX(Node& node, float to, float seconds) {
  return Axes(node, &Node::LocalPosition, &Node::SetLocalPosition, Vec3(to), kRight, seconds);
}
Tween Tween::MoveLocalY(Node& node, float to, float seconds) {
  return Axes(node, &Node::LocalPosition, &Node::SetLocalPosition, Vec3(to), kUp, seconds);
}
Tween Tween::MoveLocalZ(Node& node, float to, float seconds) {
  return Axes(node, &Node::LocalPosition, &Node::SetLocalPosition, Vec3(to), kForward, seconds);
}

Tween Tween::Scale(Node& node, Vec3 to, float seconds) {
  return Axes(node, &Node::LocalScale, &Node::SetLocalScale, to, kOne, seconds);
}
Tween Tween::ScaleX(Node& node, float to, float seconds) {
  return Axes(node, &Node::LocalScale, &Node::SetLocalScale, Vec3(to), kRight, seconds);
}
Tween Tween::ScaleY(Node& node, float to, float seconds) {
  return Axes(node, &Node::LocalScale, &Node::SetLocalScale, Vec3(to), kUp, seconds);
}
Tween Tween::ScaleZ(Node& node, float to, float seconds) {
  return Axes(node, &Node::LocalScale, &Node::SetLocalScale, Vec3(to), kForward, seconds);
}

// Follows a target that may itself move. Its position is also noted when the tween is made, so
// there is a place to go even if the target is gone before the tween begins.
Tween Tween::Move(Node& node, const Node& target, float seconds) {
  return Start(node, seconds, [&node, goal = Ref(target), known = target.Position()] {
    return [&node, goal, from = node.Position(), to = known](float t) mutable {
      // While the target lives, its latest position is remembered; once it is gone, the tween
      // carries on to the last one seen. This is why the closure is mutable.
      if (goal) to = goal->Position();
      node.SetPosition(Mix(from, to, t));
    };
  });
}

// Goes to an orientation by the shorter arc, so an angle of 350 from rest turns 10 degrees
// backwards. RotateAround makes full turns.
Tween Tween::Rotate(Node& node, Vec3 euler, float seconds) {
  return Start(node, seconds, [&node, to = FromEuler(euler)] {
    return [&node, to, from = node.Rotation()](float t) { node.SetRotation(Turned(from, to, t)); };
  });
}

Tween Tween::RotateLocal(Node& node, Vec3 euler, float seconds) {
  return Start(node, seconds, [&node, to = FromEuler(euler)] {
    return [&node, to, from = node.LocalRotation()](float t) { node.SetLocalRotation(Turned(from, to, t)); };
  });
}

// The angle is scaled before it becomes a quaternion, so 720 degrees really makes two turns.
// Multiplying on the left turns about an axis fixed in the world.
Tween Tween::RotateAround(Node& node, Vec3 worldAxis, float degrees, float seconds) {
  return Start(node, seconds, [=, &node] {
    return [=, &node, from = node.Rotation()](float t) { node.SetRotation(AngleAxis(degrees * t, worldAxis) * from); };
  });
}

// Multiplying on the right takes the axis in the node's own frame as it stood when the tween
// began. A zero axis gives no turn, as in RotateAround.
Tween Tween::RotateAroundLocal(Node& node, Vec3 ownAxis, float degrees, float seconds) {
  return Start(node, seconds, [=, &node] {
    return [=, &node, from = node.LocalRotation()](float t) {
      node.SetLocalRotation(from * AngleAxis(degrees * t, ownAxis));
    };
  });
}

// Both ends are fixed when the tween is made, unlike the node makers, which read theirs at the
// start. The template is defined here, so a new value type needs its own Value overload in this
// file.
template <class T>
Tween Tween::Between(TweenOwner owner, T from, T to, float seconds, Setter<T> set) {
  // Without a setter there is nothing to show, but the tween still lasts its time and runs its
  // callbacks, so it can serve as a timer.
  if (!set) return Start(owner, seconds, {});
  return Start(owner, seconds, [=] { return [=](float t) { set(Mix(from, to, t)); }; });
}

Tween Tween::Value(TweenOwner owner, float from, float to, float seconds, Setter<float> set) {
  return Between(owner, from, to, seconds, std::move(set));
}
Tween Tween::Value(TweenOwner owner, Vec2 from, Vec2 to, float seconds, Setter<Vec2> set) {
  return Between(owner, from, to, seconds, std::move(set));
}
Tween Tween::Value(TweenOwner owner, Vec3 from, Vec3 to, float seconds, Setter<Vec3> set) {
  return Between(owner, from, to, seconds, std::move(set));
}
Tween Tween::Value(TweenOwner owner, Color from, Color to, float seconds, Setter<Color> set) {
  return Between(owner, from, to, seconds, std::move(set));
}

}  // namespace zestivo
