#pragma once

#include <functional>

#include "engine/animation/keyframes.h"
#include "engine/core/delegate.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace zestivo {

struct TweenState;

/// The node or component that a tween dies with. `Tween::CancelAll` on a node reaches its components' tweens too.
struct TweenOwner {
  TweenOwner(Node& owner) : object(owner), node(owner) {}
  TweenOwner(Component& owner) : object(owner), node(owner.GetNode()) {}

  Ref<Object> object;
  Ref<Node> node;
};

/// A handle to a change over time, or to a delayed call:
///
///     _opening = Tween::Scale(node, kOne, 0.3f).Eased(Ease::OutBack).Unscaled().OnComplete([this] { Opened(); });
///
/// Tweens are linear and on game time unless told otherwise. They read their start value when they begin, after any
/// delay; run on inactive nodes; end exactly on the end value; and die silently with their owner. A new tween never
/// cancels an older one. Every operation on an empty or finished handle does nothing.
class Tween {
 public:
  using Callback = std::function<void()>;
  template <class T>
  using Setter = std::function<void(T)>;

  static constexpr int kForever = -1;

  Tween() = default;

  static Tween Move(Node& node, Vec3 to, float seconds);
  static Tween MoveLocal(Node& node, Vec3 to, float seconds);
  /// Follows a target that moves meanwhile, and keeps its last place if it is destroyed.
  static Tween Move(Node& node, const Node& target, float seconds);
  // These leave the other two axes free for other tweens.
  static Tween MoveX(Node& node, float to, float seconds);
  static Tween MoveY(Node& node, float to, float seconds);
  static Tween MoveZ(Node& node, float to, float seconds);
  static Tween MoveLocalX(Node& node, float to, float seconds);
  static Tween MoveLocalY(Node& node, float to, float seconds);
  static Tween MoveLocalZ(Node& node, float to, float seconds);

  /// By the shortest turn. For half a turn or more, rotate around an axis.
  static Tween Rotate(Node& node, Vec3 euler, float seconds);
  static Tween RotateLocal(Node& node, Vec3 euler, float seconds);
  static Tween RotateAround(Node& node, Vec3 worldAxis, float degrees, float seconds);
  static Tween RotateAroundLocal(Node& node, Vec3 ownAxis, float degrees, float seconds);

  static Tween Scale(Node& node, Vec3 to, float seconds);
  static Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }
  static Tween ScaleX(Node& node, float to, float seconds);
  static Tween ScaleY(Node& node, float to, float seconds);
  static Tween ScaleZ(Node& node, float to, float seconds);

  /// Calls `set` on every frame of the tween.
  static Tween Value(TweenOwner owner, float from, float to, float seconds, Setter<float> set = {});
  static Tween Value(TweenOwner owner, Vec2 from, Vec2 to, float seconds, Setter<Vec2> set);
  static Tween Value(TweenOwner owner, Vec3 from, Vec3 to, float seconds, Setter<Vec3> set);
  static Tween Value(TweenOwner owner, Color from, Color to, float seconds, Setter<Color> set);
  /// `call` is the tween's completion.
  static Tween After(TweenOwner owner, float seconds, Callback call);

  // Tweens without an owner are adopted by the running mini-game. Whatever must outlive a level names an owner.

  static Tween After(float seconds, Callback call);
  static Tween Value(float from, float to, float seconds, Setter<float> set);
  /// Names the node that adopts from now on, and returns the previous one. With none, they last as long as the scene.
  static Ref<Node> SetAdopter(Ref<Node> adopter);
  static void CancelAdopted(const Node& adopter);

  // Options, chained when the tween is made

  Tween Eased(Ease ease) const;
  /// The curve gives the progress over the times 0 to 1.
  Tween Eased(Curve curve) const;
  Tween Delay(float seconds) const;
  Tween On(Timeline timeline) const;
  Tween Unscaled() const { return On(Timeline::Unscaled); }
  /// Plays `times` in all, each from the start.
  Tween Loop(int times = kForever) const;
  /// There and back, each way taking the whole duration.
  Tween PingPong(int roundTrips = kForever) const;
  /// Runs the completions at the end of every loop or way, not just the last.
  Tween CompleteOnEachRepeat() const;
  /// Callbacks add up and run in order; an empty one is ignored.
  Tween OnStart(Callback call) const;
  Tween OnComplete(Callback call) const;
  /// A method or closure that is skipped if its receiver is gone by then.
  template <class Receiver, class Function>
  Tween OnComplete(Receiver* receiver, Function function) const {
    return OnComplete(Delegate<>(receiver, function));
  }

  // Control

  /// Neither finished nor cancelled; a paused tween is active.
  bool IsActive() const { return State() != nullptr; }
  /// Leaves the value where it is. With `complete`, the completions run now.
  void Cancel(bool complete = false) const;
  Tween Pause() const;
  Tween Resume() const;
  /// Keeps the share of the way that is done.
  Tween SetDuration(float seconds) const;

  /// Cancels what the node and its components own; not its children's, nor what it adopted.
  static void CancelAll(const Node& node, bool complete = false);
  static bool IsTweening(const Node& node);

 private:
  explicit Tween(TweenState& state);

  /// `begin` runs once and returns what sets the progress.
  static Tween Start(TweenOwner owner, float seconds, std::function<Setter<float>()> begin);
  template <class T>
  static Tween Between(TweenOwner owner, T from, T to, float seconds, Setter<T> set);
  static Tween Axes(Node& node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), Vec3 to, Vec3 axes, float seconds);
  static TweenOwner Adopter();
  Tween Adopted() const;
  TweenState* State() const;

  Ref<Object> _state;
};

}  // namespace zestivo
