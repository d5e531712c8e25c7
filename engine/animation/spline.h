#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace zestivo {

/// A smooth path through points in its node's space: a centripetal Catmull-Rom curve, open or closed, measured by
/// length, so that a fraction of it is a share of the way. Points are local to the node; where the path lies follows
/// the node's placement at each call.
class Spline final : public Component {
 public:
  struct Settings {
    std::vector<Vec3> points;
    bool closed = false;
    /// Sample the points again at every update or late update: for points that the game moves.
    bool rebuildOnUpdate = false;
    bool rebuildOnLateUpdate = false;
  };

  explicit Spline(Settings settings);

  const std::vector<Vec3>& Points() const { return _settings.points; }
  bool IsClosed() const { return _settings.closed; }
  /// Takes effect at once.
  void SetPoints(std::vector<Vec3> points, bool closed);
  void SetRebuilding(bool onUpdate, bool onLateUpdate);

  /// In the node's space.
  float Length() const { return _lengths.empty() ? 0 : _lengths.back(); }
  /// Clamped to [0, 1] on an open path and wrapped on a closed one. A path of one point is that point.
  Vec3 PositionAt(float fraction) const;
  /// The way the path heads at a fraction, of unit length, in world space; +z on a path without length.
  Vec3 DirectionAt(float fraction) const;

  /// Resamples the points.
  void Rebuild();

 private:
  void OnUpdate() override;
  void OnLateUpdate() override;

  float WrapFraction(float fraction) const;
  /// Local point at a share of the length.
  Vec3 LocalAt(float fraction) const;

  Settings _settings;
  std::vector<Vec3> _samples;
  /// Length along the path from the first sample to each one.
  std::vector<float> _lengths;
};

/// Carries its node along a spline at a speed, and turns it to the way it goes.
class SplineFollower final : public Component {
 public:
  enum class Direction { Forward, Backward };

  struct Settings {
    Ref<Spline> spline;
    /// Units of the spline's length a second of game time. 0 holds the node where it is.
    float speed = 0;
    float startFraction = 0;
    Direction direction = Direction::Forward;
    bool turnAlong = true;
  };

  explicit SplineFollower(Settings settings);

  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  Direction GetDirection() const { return _direction; }
  void SetDirection(Direction direction) { _direction = direction; }

  /// How far along the spline, in [0, 1]. An open path's follower stops at its end; a closed one goes round.
  float Fraction() const { return _fraction; }
  /// Places the node there at once.
  void SetFraction(float fraction);
  /// True once an open path's follower has stopped at the end it heads to.
  bool IsAtEnd() const;

 private:
  void OnStart() override { Place(); }
  void OnUpdate() override;
  void Place();

  Ref<Spline> _spline;
  float _speed;
  float _fraction;
  Direction _direction;
  bool _turnAlong;
};

}  // namespace zestivo
