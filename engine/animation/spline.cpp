/*
 * Samples a curve through the points into short chords with their running length, and looks
 * positions up in those tables by share of the length. Rebuild fills both tables, so it must run
 * after the points change; world space comes in only when a position is asked for. The follower
 * turns its speed into a share of the length on each update and places its node through the
 * spline.
 */
#include "engine/animation/spline.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace zestivo {
namespace {

constexpr int kSamplesPerSegment = 24;

// A centripetal Catmull-Rom segment from p1 to p2; it neither loops nor overshoots where points bunch up.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  // Knots are spaced by the square root of the distance, and the floor keeps coincident points
  // from dividing by zero. Distances of 4, 1 and 4 put the knots at 0, 2, 3 and 5.
  const auto knot = [](Vec3 a, Vec3 b) { return std::max(std::sqrt(glm::distance(a, b)), 1e-4f); };
  const float t1 = knot(p0, p1);
  const float t2 = t1 + knot(p1, p2);
  const float t3 = t2 + knot(p2, p3);
  const float u = Lerp(t1, t2, t);
  // `u` lies between t1 and t2, so this weight is at least 1 and a3's at most 0: both run on
  // beyond their points.
  const Vec3 a1 = Lerp(p0, p1, u / t1);
  const Vec3 a2 = Lerp(p1, p2, (u - t1) / (t2 - t1));
  const Vec3 a3 = Lerp(p2, p3, (u - t2) / (t3 - t2));
  const Vec3 b1 = Lerp(a1, a2, u / t2);
  const Vec3 b2 = Lerp(a2, a3, (u - t1) / (t3 - t1));
  return Lerp(b1, b2, (u - t1) / (t2 - t1));
}

}  // namespace

Spline::Spline(Settings settings) : _settings(std::move(settings)) { Rebuild(); }

void Spline::SetPoints(std::vector<Vec3> points, bool closed) {
  _settings.points = std::move(points);
  _settings.closed = closed;
  Rebuild();
}

void Spline::SetRebuilding(bool onUpdate, bool onLateUpdate) {
  _settings.rebuildOnUpdate = onUpdate;
  _settings.rebuildOnLateUpdate = onLateUpdate;
}

void Spline::OnUpdate() {
  if (_settings.rebuildOnUpdate) Rebuild();
}

void Spline::OnLateUpdate() {
  if (_settings.rebuildOnLateUpdate) Rebuild();
}

void Spline::Rebuild() {
  const std::vector<Vec3>& points = _settings.points;
  const int count = static_cast<int>(points.size());
  _samples.clear();
  _lengths.clear();
  if (count == 0) return;

  const bool closed = _settings.closed && count > 1;
  const auto point = [&](int index) {
    // The remainder of a negative index is negative, so the count is added: of 4 points, -1 gives
    // 3.
    if (closed) return points[(index % count + count) % count];
    // An open path's ends are extended by mirroring, so that its first and last segments are not bent.
    if (index < 0) return 2.0f * points[0] - points[std::min(1, count - 1)];
    if (index >= count) return 2.0f * points[count - 1] - points[std::max(count - 2, 0)];
    return points[index];
  };
  const int segments = closed ? count : count - 1;
  _samples.push_back(points[0]);
  for (int segment = 0; segment < segments; ++segment) {
    // Begins at 1 because the segment's start is already the last sample; 4 open points give 1 + 3
    // * 24 = 73 samples.
    for (int step = 1; step <= kSamplesPerSegment; ++step) {
      _samples.push_back(CatmullRom(point(segment - 1), point(segment), point(segment + 1), point(segment + 2),
                                    float(step) / kSamplesPerSegment));
    }
  }
  _lengths.push_back(0);
  for (size_t i = 1; i < _samples.size(); ++i)
    _lengths.push_back(_lengths.back() + glm::distance(_samples[i - 1], _samples[i]));
}

float Spline::WrapFraction(float fraction) const {
  if (_settings.closed) return Repeat(fraction, 1);
  return Clamp01(fraction);
}

Vec3 Spline::LocalAt(float fraction) const {
  if (_samples.empty()) return kZero;
  const float length = Length();
  if (length <= 0) return _samples.front();
  const float distance = WrapFraction(fraction) * length;
  // Entry 0 is 0, so the first length beyond the distance has one before it, and a smaller one,
  // which keeps the divisor above 0. With lengths 0, 2 and 5, a fraction of 0.6 is 3 along: a
  // third of the way from sample 1 to 2.
  const auto after = std::upper_bound(_lengths.begin(), _lengths.end(), distance);
  if (after == _lengths.end()) return _samples.back();
  const size_t index = static_cast<size_t>(after - _lengths.begin());
  const float from = _lengths[index - 1];
  return Lerp(_samples[index - 1], _samples[index], (distance - from) / (*after - from));
}

Vec3 Spline::PositionAt(float fraction) const { return GetNode().ToWorld(LocalAt(fraction)); }

Vec3 Spline::DirectionAt(float fraction) const {
  const float length = Length();
  if (length <= 0) return GetNode().Rotation() * kForward;
  // A short chord about the point, kept inside an open path's ends.
  const float half = std::min(0.01f, 0.5f / length);
  float before = fraction - half, after = fraction + half;
  if (!_settings.closed) {
    // Both ends shift, so the chord keeps its width: with `half` at 0.01, a fraction of 0 looks
    // from 0 to 0.02. A closed path wraps in LocalAt instead.
    before = std::max(0.0f, std::min(before, 1 - 2 * half));
    after = std::min(1.0f, std::max(after, 2 * half));
  }
  const Vec3 chord = PositionAt(after) - PositionAt(before);
  return glm::length(chord) > 0 ? glm::normalize(chord) : GetNode().Rotation() * kForward;
}

SplineFollower::SplineFollower(Settings settings)
    : _spline(settings.spline),
      _speed(settings.speed),
      _fraction(Clamp01(settings.startFraction)),
      _direction(settings.direction),
      _turnAlong(settings.turnAlong) {}

void SplineFollower::SetFraction(float fraction) {
  _fraction = _spline && _spline->IsClosed() ? Repeat(fraction, 1) : Clamp01(fraction);
  Place();
}

bool SplineFollower::IsAtEnd() const {
  if (!_spline || _spline->IsClosed()) return false;
  // Clamping lands exactly on 0 or 1, so these comparisons need no tolerance.
  return _direction == Direction::Forward ? _fraction >= 1 : _fraction <= 0;
}

void SplineFollower::OnUpdate() {
  if (!_spline || _speed == 0) return;
  const float length = _spline->Length();
  if (length <= 0) return;
  // The length is measured in the spline node's space: a speed of 3 on a length of 12 covers a
  // quarter each second.
  const float step = _speed * Time::Delta() / length;
  SetFraction(_fraction + (_direction == Direction::Forward ? step : -step));
}

void SplineFollower::Place() {
  if (!_spline) return;
  Node& node = GetNode();
  node.SetPosition(_spline->PositionAt(_fraction));
  if (!_turnAlong) return;
  const Vec3 heading = _spline->DirectionAt(_fraction);
  node.SetRotation(LookRotation(_direction == Direction::Forward ? heading : -heading));
}

}  // namespace zestivo
